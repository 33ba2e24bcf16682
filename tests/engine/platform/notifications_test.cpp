/*
 * Checks when scheduled notifications come due, using a recording version, and then how the
 * desktop version delivers them over the session bus. Time is passed in through Poll, so nothing
 * waits for a real hour. The bus tests share ShowOnDesktop, which registers a channel, schedules
 * for nine and polls at nine.
 */
#include "engine/platform/notifications.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

DateTime At(int hour) {
    return DateTime::FromDate(2030, 1, 1, hour);
}

Notification Reminder(std::string text, int hour) {
    return {.channelId = "Idle", .title = "Reminder", .text = std::move(text), .fireTime = At(hour)};
}

void ShowOnDesktop(std::string text, std::string icon = {}) {
    DesktopNotifications notifications("Tests", std::move(icon));
    notifications.RegisterChannel({.id = "Idle"});
    notifications.Schedule(Reminder(std::move(text), 9));
    notifications.Poll(At(9));
}

TEST(Notifications, FireOnceAtTheirTimeUnlessReplacedOrCancelled) {
    RecordingNotifications notifications;
    EXPECT_EQ(notifications.Schedule(Reminder("no channel", 8)), Notifications::NoId);
    notifications.RegisterChannel({.id = "Idle"});
    notifications.Schedule(Reminder("replaced", 8), 1);
    // The same id 1 replaces the reminder for eight, so the poll at nine shows nothing and the one
    // at ten shows this text.
    notifications.Schedule(Reminder("kept", 10), 1);
    notifications.Cancel(notifications.Schedule(Reminder("cancelled", 8)));

    notifications.Poll(At(9));
    EXPECT_TRUE(notifications.shown.empty());
    notifications.Poll(At(10));
    EXPECT_THAT(notifications.shown, testing::ElementsAre(testing::Field(&Notification::text, "kept")));
    notifications.Poll(At(11));
    EXPECT_EQ(notifications.shown.size(), 1u);
}

// Shows a notification while the session bus is a socket that never answers, then ends the process.
[[noreturn]] void ShowOnSilentBusAndExit() {
    const std::string name = "tolvane-test-" + std::to_string(getpid());
    sockaddr_un address{.sun_family = AF_UNIX};
    // The name starts at the second byte and leaves the first one zero, which marks an abstract
    // socket on Linux. The length passed to bind ends with the name, since every byte counted
    // belongs to it.
    name.copy(address.sun_path + 1, name.size());
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    const socklen_t size = offsetof(sockaddr_un, sun_path) + 1 + name.size();
    if (bind(bus, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(bus, 1) != 0) std::exit(1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:abstract=" + name).c_str(), 1);

    // If showing or exiting hangs, SIGALRM kills the process after 20 seconds, and the expected
    // exit with code 0 fails.
    alarm(20);
    ShowOnDesktop("nobody listens");
    // A connection waiting in the queue proves that the bus was really contacted, and gives code
    // 0.
    std::exit(accept(bus, nullptr, nullptr) < 0);
}

TEST(DesktopNotificationsDeathTest, AStuckDesktopHoldsUpNeitherTheGameNorItsExit) {
    // This style runs the test program afresh for the child instead of continuing from a bare
    // fork, which matters where threads are in play.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ShowOnSilentBusAndExit(), testing::ExitedWithCode(0), "");
}

// CTest runs this on a bus of its own, through with_notification_daemon.sh.
TEST(DesktopNotifications, DISABLED_ReachARealDaemon) {
    const char* log = std::getenv("NOTIFICATION_DAEMON_LOG");
    ASSERT_NE(log, nullptr);
    const std::string text = "仓库已满";
    // A path with a space and a quote, which reaches the daemon as it is.
    const std::string icon = "/nowhere/the game's icons/notification.png";
    ShowOnDesktop(text, icon);
    for (int tries = 0; tries < 400 && ReadFile(log).find(text) == std::string::npos; ++tries) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_THAT(ReadFile(log), testing::AllOf(testing::HasSubstr("Reminder"), testing::HasSubstr(text),
                                              testing::HasSubstr("'" + icon + "'")));
}

}  // namespace
}  // namespace engine
