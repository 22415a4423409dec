#include "Runtime/Files/FieldFile.h"

#include <bit>
#include <cstring>

namespace Korvane::Runtime {

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

FieldFile::FieldFile(std::string contents) : Contents(std::move(contents)) {}

FieldFile::FieldFile(Saver save) : Save(std::move(save)) {}

template <class Field>
std::optional<Field> FieldFile::Take() {
    if (BytesLeft() < sizeof(Field))
        return std::nullopt;
    Field value;
    std::memcpy(&value, Contents.data() + Position, sizeof value);
    Position += sizeof value;
    return value;
}

template <class Field>
void FieldFile::Put(Field value) {
    Contents.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::optional<std::int32_t> FieldFile::ReadInt() {
    return Take<std::int32_t>();
}

std::optional<double> FieldFile::ReadFloat() {
    return Take<double>();
}

std::optional<bool> FieldFile::ReadBoolean() {
    const auto byte = Take<std::uint8_t>();
    if (!byte || *byte > 1)
        return std::nullopt;
    return *byte == 1;
}

std::optional<std::string> FieldFile::ReadString() {
    const auto length = Take<std::uint32_t>();
    if (!length || *length > BytesLeft())
        return std::nullopt;
    std::string text = Contents.substr(Position, *length);
    Position += *length;
    return text;
}

void FieldFile::WriteInt(std::int32_t value) {
    Put(value);
}

void FieldFile::WriteFloat(double value) {
    Put(value);
}

void FieldFile::WriteBoolean(bool value) {
    Put<std::uint8_t>(value);
}

void FieldFile::WriteString(std::string_view value) {
    Put(static_cast<std::uint32_t>(value.size()));
    Contents += value;
}

bool FieldFile::Close() {
    return !Save || Save(Contents);
}

} // namespace Korvane::Runtime
