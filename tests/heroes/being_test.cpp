/*
 * Runs single health operations on a minimal being and compares the events they raise. Health
 * changes and death write into one string, so their order counts as well as their values. Each
 * case gets a new being, so none depends on another.
 */
#include "heroes/being/being.h"

#include <gmock/gmock.h>

namespace tolvane {

namespace {

// The maximum of 10 is what the numbers in the cases refer to.
class Dummy : public Being {
public:
    const Sprite* Portrait() const override { return nullptr; }
    int GetMaxHealth() const override { return 10; }
};

TEST(Being, HealthRulesRaiseTheirEventsInOrder) {
    struct Case {
        int health;
        void (*act)(Being&);
        const char* events;
    };
    // An empty string means that nothing may be raised. Healing by INT_MAX from 5 must end at 10
    // and not overflow, and clamping from -4 reports 0 without a death.
    const Case cases[] = {
        {10, [](Being& being) { being.TakeDamage(nullptr, -3); }, ""},
        {10, [](Being& being) { being.TakeDamage(nullptr, 0); }, "10 "},
        {10, [](Being& being) { being.TakeDamage(nullptr, 50); }, "0 dies"},
        {0, [](Being& being) { being.TakeDamage(nullptr, 1); }, "0 dies"},
        {12, [](Being& being) { being.Heal(1); }, "10 "},
        {5, [](Being& being) { being.Heal(INT_MAX); }, "10 "},
        {0, [](Being& being) { being.Heal(5); }, ""},
        {0, [](Being& being) { being.HealFull(); }, ""},
        {10, [](Being& being) { being.ReviveAndHealFull(); }, ""},
        {0, [](Being& being) { being.ReviveAndHealFull(); }, "1 10 "},
        {-4, [](Being& being) { being.ClampHealth(); }, "0 "},
    };
    for (const Case& test : cases) {
        Dummy dummy;
        // Set before the listeners are added, so that the preparation leaves nothing in the
        // record. It also has to accept values outside 0 to 10, such as 12 and -4.
        dummy.SetHealth(test.health);
        std::string events;
        dummy.OnHealthChanged.AddListener(&dummy, [&](Being&, int health) { events += std::to_string(health) + " "; });
        dummy.OnDeath.AddListener(&dummy, [&] { events += "dies"; });
        test.act(dummy);
        EXPECT_EQ(events, test.events) << "Case " << &test - cases;
    }
}

}  // namespace

}  // namespace tolvane
