#include "ui/messages/message_handler.h"

namespace tolvane {

namespace {

void ShowTestMessage(MessageType type) {
    MessageHandler::ShowMessage("Test Message - " + EnumName(type), type, MessageLocation::TopLeft, 7);
}

}  // namespace

void MessageHandler::ShowMessage(const std::string& message, MessageType messageType, MessageLocation messageLocation,
                                 float secondsOnScreen, SceneObject* context) {
    Instance()->QueueMessage(message, messageType, messageLocation, secondsOnScreen, context);
}

void MessageHandler::QueueMessage(const std::string& message, MessageType messageType, MessageLocation messageLocation,
                                  float secondsOnScreen, SceneObject* context) {
    Message& queued = *Spawn(messagePrefabs.at(messageType), messageContainers.at(messageLocation)).Get<Message>();
    queued.Init(message, secondsOnScreen);
    queued.SetContext(context);
    queued.location = messageLocation;
    queued.OnMessageFadeOut = {this, &MessageHandler::MessageDone};
    messages_[messageLocation].emplace_back(queued);
    ShowMessageOnScreen(messageLocation);
}

void MessageHandler::ShowMessageOnScreen(MessageLocation messageLocation) {
    std::deque<Handle<Message>>& queue = messages_[messageLocation];
    int& onScreen = currentMessagesOnScreen_[messageLocation];
    if (queue.empty() || onScreen >= maxMessagesOnScreen.at(messageLocation)) return;
    const Handle<Message> next = queue.front();
    queue.pop_front();
    next->ShowMessage();
    ++onScreen;
}

void MessageHandler::MessageDone(MessageLocation messageLocation) {
    --currentMessagesOnScreen_[messageLocation];
    ShowMessageOnScreen(messageLocation);
}

void MessageHandler::ShowTestMessageNormal() {
    ShowTestMessage(MessageType::Normal);
}

void MessageHandler::ShowTestMessageWarning() {
    ShowTestMessage(MessageType::Warning);
}

void MessageHandler::ShowTestMessageError() {
    ShowTestMessage(MessageType::Error);
}

}  // namespace tolvane
