#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/date_time.h"

// How values of C++ types are laid out in a save. These can be saved: bool, integers, float, double, texts,
// enumerations, DateTime, TimeSpan, and optionals, pairs, lists, sets and maps of them. So can a record that names its
// fields:
//
//     template <class Archive>
//     void Serialize(Archive& archive) {
//         archive("Level", level);
//     }
//
// A field that the save lacks keeps its initial value.

namespace engine {

class SaveWriter;

namespace save_detail {

template <class T>
concept Record = requires(T& record, SaveWriter& writer) {
    record.Serialize(writer);
};

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Pair = requires(T& pair) {
    pair.first;
    pair.second;
};

template <class T>
concept Appendable = requires(T& list) {
    list.push_back(*list.begin());
};

template <class T>
concept Map = !Appendable<T> && requires(T & map) {
    map[map.begin()->first] = map.begin()->second;
};

template <class T>
concept FixedArray = requires {
    std::tuple_size<T>::value;
};

}  // namespace save_detail

/// Fills one value of a save. Called with a name and a field, it is the archive that records serialize into.
class SaveWriter {
public:
    explicit SaveWriter(nlohmann::json& value) : value_(&value) {}

    template <class T>
    void operator()(std::string_view name, const T& field) {
        AddField(name).Write(field);
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            WriteBool(value);
        } else if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::signed_integral<T>) {
            WriteSigned(value);
        } else if constexpr (std::unsigned_integral<T>) {
            WriteUnsigned(value);
        } else if constexpr (std::floating_point<T>) {
            WriteReal(value);
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            WriteText(value);
        } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
            WriteSigned(value.micros);
        } else if constexpr (save_detail::Record<T>) {
            BeginRecord();
            const_cast<T&>(value).Serialize(*this);  // It serves both directions; a writer only reads the fields.
        } else if constexpr (save_detail::Optional<T>) {
            if (value) Write(*value);
        } else if constexpr (save_detail::Pair<T>) {
            BeginList();
            AddItem().Write(value.first);
            AddItem().Write(value.second);
        } else {
            // A map is a list of pairs, which keeps its order and allows any type of key.
            BeginList();
            for (const auto& item : value) AddItem().Write(item);
        }
    }

private:
    void WriteBool(bool value);
    void WriteSigned(int64_t value);
    void WriteUnsigned(uint64_t value);
    void WriteReal(double value);
    void WriteText(std::string_view value);
    void BeginList();
    SaveWriter AddItem();
    void BeginRecord();
    SaveWriter AddField(std::string_view name);

    nlohmann::json* value_;
};

/// Reads one value of a save, and is the archive that records are read from. A value of the wrong type, or one that
/// does not fit, throws StorageError.
class SaveReader {
public:
    explicit SaveReader(const nlohmann::json& value) : value_(&value) {}

    template <class T>
    void operator()(std::string_view name, T& field) const {
        if (const nlohmann::json* saved = FindField(name)) field = SaveReader(*saved).Read<T>();
    }

    template <class T>
    T Read() const {
        if constexpr (std::same_as<T, bool>) {
            return ReadBool();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Read<std::underlying_type_t<T>>());
        } else if constexpr (std::signed_integral<T>) {
            return static_cast<T>(ReadSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::unsigned_integral<T>) {
            return static_cast<T>(ReadUnsigned(std::numeric_limits<T>::max()));
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(ReadReal(std::numeric_limits<T>::max()));
        } else if constexpr (std::same_as<T, std::string>) {
            return ReadText();
        } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
            return T{Read<int64_t>()};
        } else if constexpr (save_detail::Record<T>) {
            ExpectRecord();
            T record{};
            SaveReader archive = *this;
            record.Serialize(archive);
            return record;
        } else if constexpr (save_detail::Optional<T>) {
            return IsEmpty() ? T() : T(Read<typename T::value_type>());
        } else if constexpr (save_detail::Pair<T>) {
            ExpectCount(2);
            return T{Item(0).Read<std::remove_const_t<decltype(T::first)>>(), Item(1).Read<decltype(T::second)>()};
        } else {
            return ReadContainer<T>();
        }
    }

private:
    template <class T>
    T ReadContainer() const {
        T container{};
        using Element = std::remove_cvref_t<decltype(*std::as_const(container).begin())>;
        if constexpr (save_detail::FixedArray<T>) ExpectCount(container.size());
        for (size_t index = 0, count = Count(); index < count; ++index) {
            Element element = Item(index).Read<Element>();
            if constexpr (save_detail::FixedArray<T>) {
                container[index] = std::move(element);
            } else if constexpr (save_detail::Appendable<T>) {
                container.push_back(std::move(element));
            } else if constexpr (save_detail::Map<T>) {
                container[element.first] = std::move(element.second);
            } else {
                container.insert(std::move(element));
            }
        }
        return container;
    }

    bool IsEmpty() const;
    bool ReadBool() const;
    int64_t ReadSigned(int64_t min, int64_t max) const;
    uint64_t ReadUnsigned(uint64_t max) const;
    double ReadReal(double max) const;
    std::string ReadText() const;
    size_t Count() const;
    void ExpectCount(size_t count) const;
    SaveReader Item(size_t index) const;
    void ExpectRecord() const;
    const nlohmann::json* FindField(std::string_view name) const;

    const nlohmann::json* value_;
};

}  // namespace engine
