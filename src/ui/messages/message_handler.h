#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/foundation/static_reference.h"
#include "ui/messages/message.h"

namespace tolvane {

/// Queues messages for each area of the screen and shows a few of them at a time, in order. None is ever dropped.
class MessageHandler : public Component, public SceneSingleton<MessageHandler> {
public:
    std::map<MessageType, Template> messagePrefabs;
    std::map<MessageLocation, Handle<SceneObject>> messageContainers;
    std::map<MessageLocation, int> maxMessagesOnScreen{{MessageLocation::TopLeft, 3},
                                                       {MessageLocation::UpperMiddle, 2}};

    /// The message is a finished text; the context is the thing on the map that it is about.
    static void ShowMessage(const std::string& message, MessageType messageType, MessageLocation messageLocation,
                            float secondsOnScreen, SceneObject* context = nullptr);
    void QueueMessage(const std::string& message, MessageType messageType, MessageLocation messageLocation,
                      float secondsOnScreen, SceneObject* context);

    static void ShowTestMessageNormal();
    static void ShowTestMessageWarning();
    static void ShowTestMessageError();

private:
    void ShowMessageOnScreen(MessageLocation messageLocation);
    void MessageDone(MessageLocation messageLocation);

    std::map<MessageLocation, int> currentMessagesOnScreen_;
    std::map<MessageLocation, std::deque<Handle<Message>>> messages_;
};

}  // namespace tolvane
