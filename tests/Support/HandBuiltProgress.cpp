/*
 * Writes a progress file as raw bytes, in one fixed order of fields. The Builder's constructor
 * appends section after section to Bytes through Put, and HandBuiltProgress returns the result. A
 * field passed through Named can be replaced by the caller; the others are fixed.
 */
#include "Support/HandBuiltProgress.h"

namespace Korvane::Testing {
namespace {

class Builder {
public:
    Builder(int version, const std::map<std::string, ProgressField>& changes) : Version(version), Changes(changes) {
        Put({version, Named("vehicles", 2), Named("vehicle", "KorvaneCar05"), 11, false, "KorvaneCar01", 12, false});
        for (int copy = 1; copy <= 16; ++copy)
            Put({Named("riders", 1), copy, false});
        Put({Named("controls", 2), true, true, 9});
        for (int mode = 1; mode <= 5; ++mode)
            PutMode(mode);
        // Version 2 has this field and the damage field in each mode; version 1 goes straight on.
        if (Version >= 2)
            Put({Named("selected rider", 6)});
        Put({Named("selected vehicle", 1)});
        PutTournament();
    }

    std::string Bytes;

private:
    void PutMode(int number) {
        Put({4, 3, 2, number});
        if (Version >= 2)
            Put({2, 1, Named("damage", 5), 11});
        Put({1, Named("class", 0), 0, 1, Named("painted vehicle", "KorvaneCar05"), 2, 7, Named("selected class", 0)});
        Put({1, Named("races", 1)});
        Put({false, Named("wins", 10 + number), 20, 1, 0.5, 0.25});
        // The type of the literal decides the width in the file: 61.25 is written as a double, the
        // finish of 62 below as an int.
        Put({Named("laps", 1), "", 0, "Bike", Named("lap", 61.25), Named("lap text", "1:01.250")});
        Put({1, "1", 1, "", 0, "Bike", Named("finish", 62), Named("finish text", "1:02.900")});
    }

    void PutTournament() {
        Put({Named("next race", 3), Named("tier", 2), Named("race count", 7), 0, Named("best place", 2), 0, 0});
        Put({Named("field", 8)});
        Put({"Bo", Named("rival's vehicle", "KorvaneCar02"), Named("rival's paint", 1),
             Named("rival's model", "Characters\\Player01"), Named("rival's skin", 7), Named("points", 14),
             Named("rival is human", false), Named("rival's ID", 1), 0});
        // Same field order as for Bo above: points and ID both take the id, and 8 is the one
        // human. With Bo they make up the field of 8.
        for (int id = 2; id <= 8; ++id)
            Put({"Al", "KorvaneCar01", 0, "Characters\\Player01", 0, id, id == 8, id, 0});
    }

    // A replacement of another type changes the field's size and shifts everything after it. Names
    // that no field asks for are ignored.
    ProgressField Named(const std::string& name, ProgressField value) const {
        return Changes.contains(name) ? Changes.at(name) : value;
    }

    void Put(std::initializer_list<ProgressField> fields) {
        for (const ProgressField& field : fields)
            std::visit([this](const auto& value) { Append(value); }, field);
    }

    // The length goes first as an int, without a terminator after the text: "Bo" takes 4 + 2
    // bytes.
    void Append(const std::string& text) {
        Append(static_cast<int>(text.size()));
        Bytes += text;
    }

    template <class Number>
    void Append(Number value) {
        Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    int Version;
    const std::map<std::string, ProgressField>& Changes;
};

} // namespace

std::string HandBuiltProgress(int version, const std::map<std::string, ProgressField>& changes) {
    return Builder(version, changes).Bytes;
}

} // namespace Korvane::Testing
