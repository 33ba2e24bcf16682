#include "engine/scene/object.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/services.h"

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    // Never destroyed: objects with static storage may end after it would.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

const std::uint32_t* ObjectID::generations_ = nullptr;

Object::Object() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        ObjectID::generations_ = table.generations.data();
    }
    id_.slot = table.free.back();
    id_.generation = table.generations[id_.slot];
    table.free.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!id_.IsAlive()) return;
    SlotTable& table = Slots();
    // A slot whose count has come round to zero is never let again.
    if (++table.generations[id_.slot] != 0) table.free.push_back(id_.slot);
}

void ThrowEmptyHandle() {
    throw std::logic_error("An object was used that does not exist or has been destroyed.");
}

void ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(std::string("No service was provided for ") + type.name());
}

template class Event<>;

}  // namespace engine
