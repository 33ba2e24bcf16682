/*
 * Keeps a queue and a count of visible messages for each screen location. QueueMessage spawns and
 * fills a message, appends it and tries to show the front one; when a message has faded out,
 * MessageDone frees its place and tries again. Both paths go through ShowMessageOnScreen, which
 * enforces the limit.
 */
#include "ui/messages/message_handler.h"

namespace tolvane {

namespace {

constexpr float TestMessageSeconds = 7;

}  // namespace

void MessageHandler::ShowMessage(const std::string& message, MessageType messageType, MessageLocation messageLocation,
                                 float secondsOnScreen, SceneObject* context) {
    Instance()->QueueMessage(message, messageType, messageLocation, secondsOnScreen, context);
}

void MessageHandler::QueueMessage(const std::string& message, MessageType messageType, MessageLocation messageLocation,
                                  float secondsOnScreen, SceneObject* context) {
    // A type without a prefab or a location without a container throws here, before anything is
    // queued.
    Message& queued = *Spawn(messagePrefabs.at(messageType), messageContainers.at(messageLocation)).Get<Message>();
    queued.Init(message, secondsOnScreen);
    queued.SetContext(context);
    queued.location = messageLocation;
    // Set before the message can be shown, since this callback is what lowers the count again.
    // Without it the place would stay taken.
    queued.OnMessageFadeOut = {this, &MessageHandler::MessageDone};
    messages_[messageLocation].emplace_back(queued);
    ShowMessageOnScreen(messageLocation);
}

void MessageHandler::ShowMessageOnScreen(MessageLocation messageLocation) {
    std::deque<Handle<Message>>& queue = messages_[messageLocation];
    // A reference, so the increment below reaches the map; a location used for the first time
    // starts at 0.
    int& onScreen = currentMessagesOnScreen_[messageLocation];
    // With a limit of 3, a fourth message waits until one of the three reports back. One message
    // per call is enough, as every arrival and every freed place makes its own call.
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
    ShowMessage("Test Message - Normal", MessageType::Normal, MessageLocation::TopLeft, TestMessageSeconds);
}

void MessageHandler::ShowTestMessageWarning() {
    ShowMessage("Test Message - Warning", MessageType::Warning, MessageLocation::TopLeft, TestMessageSeconds);
}

void MessageHandler::ShowTestMessageError() {
    ShowMessage("Test Message - Error", MessageType::Error, MessageLocation::TopLeft, TestMessageSeconds);
}

}  // namespace tolvane
