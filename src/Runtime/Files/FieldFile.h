#pragma once

#include "Host/FileService.h"

#include <functional>

namespace Korvane::Runtime {

/// A file of little-endian fields, held in memory while it is open. See docs/progress-file.md.
class FieldFile final : public File {
public:
    using Saver = std::function<bool(std::string_view contents)>;

    /// For reading.
    explicit FieldFile(std::string contents);
    /// For writing: `Close` hands everything written to `save`.
    explicit FieldFile(Saver save);

    std::optional<std::int32_t> ReadInt() override;
    std::optional<double> ReadFloat() override;
    std::optional<bool> ReadBoolean() override;
    std::optional<std::string> ReadString() override;
    std::size_t BytesLeft() const override { return Contents.size() - Position; }

    void WriteInt(std::int32_t value) override;
    void WriteFloat(double value) override;
    void WriteBoolean(bool value) override;
    void WriteString(std::string_view value) override;

    bool Close() override;

private:
    template <class Field>
    std::optional<Field> Take();
    template <class Field>
    void Put(Field value);

    std::string Contents;
    std::size_t Position = 0;
    Saver Save;
};

} // namespace Korvane::Runtime
