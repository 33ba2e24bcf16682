/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. Run splits
 * the line into a command and its arguments, Dispatch carries it out, and Answer merges the fields
 * it returns with the errors logged since the previous answer. Commands that ask for something
 * return fields, while those that act return a null Json, which adds nothing. Failures travel as
 * exceptions up to Run or Start, which turn them into an answer with "ok" false and the reason in
 * "why".
 */
#include "drive/console.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/helpers/string_extensions.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/tour/screen_faults.h"
#include "drive/tour/tour.h"
#include "drive/trial_battles.h"

namespace tolvane::drive {
namespace {

/// Seconds, pixels or counts: far more than any is useful for, and well within every type that they are cast to.
constexpr double LargestNumber = 1e11;

// Reads exactly Count numbers separated by white space. Too few of them, a word that is no number,
// or one beyond LargestNumber in either direction gives nullopt, so that a caller can try another
// reading of the text.
template <std::size_t Count>
std::optional<std::array<double, Count>> TryNumbers(const std::string& text) {
    std::array<double, Count> numbers{};
    std::istringstream words(text);
    for (double& number : numbers) {
        if (!(words >> number) || std::abs(number) > LargestNumber) return std::nullopt;
    }
    // The stream is at its end only if the last number ran right up to it. With a Count of 2, "1
    // 2" passes, but "1 2 3" does not, nor does "1 2 " with its trailing blank; Run trims the
    // arguments beforehand.
    return words.eof() ? std::optional(numbers) : std::nullopt;
}

template <std::size_t Count>
std::array<double, Count> Numbers(const std::string& text) {
    if (const auto numbers = TryNumbers<Count>(text)) return *numbers;
    throw std::runtime_error(fmt::format("Expected {} number{}, not \"{}\"", Count, Count == 1 ? "" : "s", text));
}

double Amount(const std::string& text) {
    const double amount = Numbers<1>(text)[0];
    if (amount < 0) throw std::runtime_error("The number must not be negative");
    return amount;
}

Json Refusal(const std::exception& error) {
    return {{"ok", false}, {"why", error.what()}};
}

Json DescribeRect(const Rect& rect) {
    // Four plain numbers in braces become a JSON array. The size is rounded by itself, not taken
    // from rounded corners: a rect from x 10.4 to 30.8 gives x 10 and width 20.
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

Json DescribeScreen() {
    Json controls = Json::array(), outOfReach = Json::object(), texts = Json::array();
    for (const ControlInfo& control : SurveyControls()) {
        if (control.reach != Reach::Tappable) {
            // A key that is new starts as null, and push_back turns null into an array, so a
            // reason appears only when some control has it.
            outOfReach[EnumName(control.reach)].push_back(control.name);
        } else {
            controls.push_back(
                {{"name", control.name}, {"rect", DescribeRect(control.rect)}, {"enabled", control.enabled}});
        }
    }
    for (const TextInfo& text : SurveyTexts()) {
        texts.push_back({{"text", text.text}, {"rect", DescribeRect(text.rect)}, {"clipped", text.clipped}});
    }
    return {{"controls", controls}, {"out_of_reach", outOfReach}, {"texts", texts}};
}

/// As DescribeScreen, for a person to read.
Json GlanceAtScreen() {
    Json controls = Json::array(), texts = Json::array();
    for (const ControlInfo& control : SurveyControls()) {
        // Controls that are out of reach for any reason but scrolling are dropped here, while
        // DescribeScreen groups them by reason.
        if (control.reach == Reach::Tappable) controls.push_back(control.name + (control.enabled ? "" : " (disabled)"));
        if (control.reach == Reach::ScrolledAway) controls.push_back(control.name + " (scrolled away)");
    }
    for (const TextInfo& text : SurveyTexts()) texts.push_back(text.text + (text.clipped ? " (CLIPPED)" : ""));
    return {{"controls", controls}, {"texts", texts}};
}

/// Only the named fields, or all of them when none is named.
Json Selected(const Json& fields, const std::string& names) {
    if (names.empty()) return fields;
    Json selected;
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        // A name may reach inside a field: "heroes/0/level" becomes the pointer "/heroes/0/level",
        // and its value comes back under the flat key "heroes/0/level".
        const Json::json_pointer path('/' + name);
        if (!fields.contains(path)) throw std::runtime_error(fmt::format("The state has no field \"{}\"", name));
        selected[name] = fields[path];
    }
    return selected;
}

Json DescribeMoment(const Moment& moment) {
    // Stays null, not an empty object, when the moment has no income.
    Json income;
    for (const auto& [type, amount] : moment.incomePerHour) income[EnumName(type)] = amount;
    return {{"event", moment.event},
            {"played_seconds", RoundToLong(moment.playedSeconds)},
            {"days", moment.days},
            {"deeds", moment.deeds},
            {"party", moment.partySize},
            {"hero_level", moment.heroLevel},
            {"item_level", moment.itemLevel},
            {"income_per_hour", income}};
}

/// A player who is stuck still tells how far it came.
Json Play(Player& player, const Goal& goal) {
    Json fields;
    try {
        player.Play(goal);
    } catch (const std::exception& error) {
        // Without this, the fields have no "ok" and the true one that Run sets stands. With it,
        // Answer lets the false one replace that, and the diary below is still reported.
        fields = {{"ok", false}, {"why", error.what()}};
    }
    const Diary& diary = player.GetDiary();
    fields["played_seconds"] = diary.PlayedSeconds();
    fields["days"] = diary.Days();
    fields["longest_wait_in_first_hour"] = diary.LongestWaitInFirstHour();
    fields["empty_visits"] = diary.EmptyVisits();
    fields["timeline"] = Json::array();
    for (const Moment& moment : diary.Timeline()) fields["timeline"].push_back(DescribeMoment(moment));
    return fields;
}

Json PhotographTour(Driver& driver, const std::string& folder) {
    Json faults = Json::object();
    // The callback runs at each stop, while the tour stands there. "ok" depends on missed stops
    // alone: faults are listed by stop, without turning it false.
    const auto missed = TakeTour(driver, [&](std::string_view stop, const SceneObject& front) {
        driver.Screenshot(fmt::format("{}/{}.png", folder, stop));
        if (const auto found = FindScreenFaults(front); !found.empty()) faults[std::string(stop)] = found;
    });
    return {{"ok", missed.empty()}, {"missed", missed}, {"faults", faults}};
}

}  // namespace

// Seeded once, not at each restart: a second monkey command goes on from where the first left the
// generator, so the same session of commands draws the same numbers.
Console::Console(Driver& driver) : driver_(driver), monkeyRandom_(driver.options.seed), player_(driver) {}

std::optional<std::string> Console::Start() try {
    driver_.Start();
    return std::nullopt;
} catch (const std::exception& error) {
    return Answer(Refusal(error), {});
}

std::string Console::Run(std::string_view line) {
    line = StringExtensions::Trim(line);
    // Without a blank the command is the whole line and the arguments are empty. " tap  Shop "
    // gives "tap" and "Shop".
    const std::string_view command = line.substr(0, line.find_first_of(" \t"));
    Json answer{{"ok", true}}, fields;
    try {
        fields = Dispatch(command, std::string(StringExtensions::Trim(line.substr(command.size()))));
    } catch (const std::exception& error) {
        answer = Refusal(error);
    }
    return Answer(std::move(answer), fields);
}

std::string Console::Answer(Json answer, const Json& fields) {
    // Taking the errors empties the driver's list, so each is reported once. The fields are merged
    // last and win over an equal key such as "ok".
    answer["errors"] = driver_.TakeErrors();
    if (fields.is_object()) answer.update(fields);
    // Text that is not valid UTF-8 gets replacement characters. The strict handler would throw
    // from here, outside the try block in Run.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Console::Dispatch(std::string_view command, const std::string& arguments) {
    // Comes before the command is looked at, so even an unknown one gets this answer while the
    // game is closed.
    if (!driver_.IsRunning() && command != "restart") throw std::runtime_error("The game is not running");

    if (command == "ui") return DescribeScreen();
    if (command == "look") return GlanceAtScreen();
    if (command == "state") return Selected(DescribeGame(), arguments);
    if (command == "battle") return RunTrialBattles(arguments);
    if (command == "play") return Play(player_, ParseGoal(arguments));
    if (command == "tour") return PhotographTour(driver_, arguments);
    if (command == "screenshot") {
        if (arguments.empty()) throw std::runtime_error("Expected the name of a file");
        driver_.Screenshot(arguments);
    } else if (command == "wait") {
        driver_.Wait(Amount(arguments));
    } else if (command == "tap") {
        const auto pixel = TryNumbers<2>(arguments);
        // Two numbers are a pixel and anything else is a name: "270 585" taps that point, while
        // "270" looks for a control of that name.
        pixel ? driver_.Tap(Vec2((*pixel)[0], (*pixel)[1])) : driver_.Tap(arguments);
    } else if (command == "drag" || command == "fling") {
        const auto [x1, y1, x2, y2] = Numbers<4>(arguments);
        driver_.Drag({x1, y1}, {x2, y2}, command == "fling");
    } else if (command == "pinch") {
        driver_.Pinch(static_cast<float>(Numbers<1>(arguments)[0]));
    } else if (command == "scroll") {
        driver_.ScrollTo(arguments);
    } else if (command == "goto") {
        driver_.GoTo(arguments);
    } else if (command == "back") {
        driver_.Back();
    } else if (command == "type") {
        driver_.Type(arguments);
    } else if (command == "resize") {
        driver_.Resize(ParseScreenSize(arguments));
    } else if (command == "away") {
        // Numbers and not Amount, since a negative time is allowed and moves the clock back.
        driver_.Away(Numbers<1>(arguments)[0]);
    } else if (command == "quit") {
        driver_.Quit();
    } else if (command == "restart") {
        driver_.Restart(arguments.empty() ? 0 : Numbers<1>(arguments)[0]);
    } else if (command == "overlay") {
        if (arguments != "on" && arguments != "off") throw std::runtime_error("Expected on or off");
        driver_.overlay = arguments == "on";
    } else if (command == "monkey") {
        // Amount lets through up to 1e11, which is more than a 32-bit int holds, hence the
        // saturating cast.
        RunMonkey(driver_, monkeyRandom_, SaturatingCast<int>(Amount(arguments)));
    } else {
        throw std::runtime_error(fmt::format("Unknown command \"{}\"", command));
    }
    return {};
}

Vec2 ParseScreenSize(const std::string& text) {
    constexpr double Shortest = 100, Longest = 8192;
    std::string spaced = text;
    std::ranges::replace(spaced, 'x', ' ');
    const auto sides = TryNumbers<2>(spaced);
    // Both limits are themselves allowed. Being whole numbers, they also hold after the rounding
    // down below: 100.9 becomes 100.
    if (!sides || std::ranges::min(*sides) < Shortest || std::ranges::max(*sides) > Longest) {
        throw std::runtime_error(fmt::format("Expected a size such as 540x1170, not \"{}\"", text));
    }
    return glm::floor(Vec2((*sides)[0], (*sides)[1]));
}

}  // namespace tolvane::drive
