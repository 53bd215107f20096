#include "core/UserSavegame.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// ---- writing ---------------------------------------------------------------------------------

// Floats are written in their shortest form (0.1, not 0.10000000149011612).
ojson FloatValue(float f) {
    if (!std::isfinite(f)) return 0.0;
    std::string s = fmt::format("{}", f);
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

template <typename E> ojson EnumValue(E e) {
    return static_cast<int32_t>(e);
}

ojson Write(const SkinSavegame& s) {
    return ojson{{"Id", s.Id}, {"Type", EnumValue(s.Type)}};
}
ojson Write(const RoomSavegame& s) {
    return ojson{{"Id", s.Id}, {"Type", EnumValue(s.Type)}};
}
ojson Write(const DecorSavegame& s) {
    return ojson{{"Id", s.Id}, {"DecorType", EnumValue(s.DecorType)}};
}
ojson Write(const DailyTasksSavegame& t) {
    return ojson{{"TaskId", t.TaskId},
                 {"ProgressOnTask", FloatValue(t.ProgressOnTask)},
                 {"isComplete", t.isComplete},
                 {"isClaim", t.isClaim}};
}
template <typename T> ojson Write(const std::optional<T>& v) {
    return v ? Write(*v) : ojson();
}
template <typename T> ojson WriteList(const std::vector<T>& list) {
    ojson a = ojson::array();
    for (auto& v : list)
        a.push_back(Write(v));
    return a;
}

ojson Write(const SkinCollectionSavegame& s) {
    return ojson{{"Skins", WriteList(s.Skins)},
                 {"EquippedHair", Write(s.EquippedHair)},
                 {"EquippedBody", Write(s.EquippedBody)},
                 {"EquippedHat", Write(s.EquippedHat)},
                 {"EquippedBackground", Write(s.EquippedBackground)},
                 {"EquippedTable", Write(s.EquippedTable)},
                 {"EquippedPet", Write(s.EquippedPet)}};
}
ojson Write(const SkinRoomCollectionSavegame& s) {
    return ojson{{"Skins", WriteList(s.Skins)},
                 {"EquippedBackground", Write(s.EquippedBackground)},
                 {"EquippedNightstand", Write(s.EquippedNightstand)},
                 {"EquippedTree", Write(s.EquippedTree)},
                 {"EquippedTable", Write(s.EquippedTable)},
                 {"EquippedChair", Write(s.EquippedChair)},
                 {"EquippedFloor", Write(s.EquippedFloor)},
                 {"EquippedWalllight", Write(s.EquippedWalllight)},
                 {"EquippedPillow", Write(s.EquippedPillow)}};
}

// ---- reading ---------------------------------------------------------------------------------

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const char* name, const char* expected) {
    throw FormatError(fmt::format("member {0} is not {1}", name, expected));
}

// The member, or null when the text lacks it or holds null: both mean the zero value.
const json* Member(const json& obj, const char* name) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

void ReadValue(const json& v, const char* name, int32_t& out) {
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            Fail(name, "a 32-bit integer");
        out = static_cast<int32_t>(v.get<uint64_t>());
        return;
    }
    if (!v.is_number_integer()) Fail(name, "an integer");
    int64_t n = v.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        Fail(name, "a 32-bit integer");
    out = static_cast<int32_t>(n);
}
void ReadValue(const json& v, const char* name, float& out) {
    if (!v.is_number()) Fail(name, "a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        Fail(name, "a float");
    out = static_cast<float>(d);
}
void ReadValue(const json& v, const char* name, bool& out) {
    if (!v.is_boolean()) Fail(name, "a boolean");
    out = v.get<bool>();
}
void ReadValue(const json& v, const char* name, std::string& out) {
    if (!v.is_string()) Fail(name, "a text");
    out = v.get<std::string>();
}
void ReadValue(const json& v, const char* name, DateTime& out) {
    if (!v.is_string()) Fail(name, "a date-time text");
    auto d = DateTime::FromIso(v.get_ref<const std::string&>());
    if (!d) Fail(name, "a date-time");
    out = *d;
}
template <typename E>
requires std::is_enum_v<E>
void ReadValue(const json& v, const char* name, E& out) {
    int32_t n = 0;
    ReadValue(v, name, n);
    out = static_cast<E>(n);
}

// Every record reader, declared before the generic readers that call them.
void ReadRecord(const json& o, SkinSavegame& s);
void ReadRecord(const json& o, RoomSavegame& s);
void ReadRecord(const json& o, DecorSavegame& s);
void ReadRecord(const json& o, DailyTasksSavegame& s);
void ReadRecord(const json& o, UserInfo& u);
void ReadRecord(const json& o, LevelSavegame& l);
void ReadRecord(const json& o, CurrencySavegame& c);
void ReadRecord(const json& o, DecorCollectionSavegame& d);
void ReadRecord(const json& o, SkinCollectionSavegame& s);
void ReadRecord(const json& o, SkinRoomCollectionSavegame& s);
void ReadRecord(const json& o, TasksSavegame& t);
void ReadRecord(const json& o, DailySavegame& d);
void ReadRecord(const json& o, MailSavegame& m);

template <typename T> void ReadValue(const json& v, const char* name, T& out) {
    if (!v.is_object()) Fail(name, "a record");
    ReadRecord(v, out);
}
template <typename T> void ReadValue(const json& v, const char* name, std::optional<T>& out) {
    out.emplace();
    ReadValue(v, name, *out);
}
template <typename T> void ReadValue(const json& v, const char* name, std::vector<T>& out) {
    if (!v.is_array()) Fail(name, "a list");
    out.clear();
    out.reserve(v.size());
    for (auto& e : v) {
        out.emplace_back();
        if (!e.is_null()) ReadValue(e, name, out.back());
    }
}

// Reads one member into out when the text has it; leaves the zero value otherwise.
template <typename T> void Read(const json& obj, const char* name, T& out) {
    if (const json* v = Member(obj, name)) ReadValue(*v, name, out);
}

void ReadRecord(const json& o, SkinSavegame& s) {
    Read(o, "Id", s.Id);
    Read(o, "Type", s.Type);
}
void ReadRecord(const json& o, RoomSavegame& s) {
    Read(o, "Id", s.Id);
    Read(o, "Type", s.Type);
}
void ReadRecord(const json& o, DecorSavegame& s) {
    Read(o, "Id", s.Id);
    Read(o, "DecorType", s.DecorType);
}
void ReadRecord(const json& o, DailyTasksSavegame& t) {
    Read(o, "TaskId", t.TaskId);
    Read(o, "ProgressOnTask", t.ProgressOnTask);
    Read(o, "isComplete", t.isComplete);
    Read(o, "isClaim", t.isClaim);
}
void ReadRecord(const json& o, UserInfo& u) {
    Read(o, "UserName", u.UserName);
}
void ReadRecord(const json& o, LevelSavegame& l) {
    Read(o, "Level", l.Level);
    Read(o, "Exp", l.Exp);
}
void ReadRecord(const json& o, CurrencySavegame& c) {
    Read(o, "CoinsAmount", c.CoinsAmount);
}
void ReadRecord(const json& o, DecorCollectionSavegame& d) {
    Read(o, "Decors", d.Decors);
}
void ReadRecord(const json& o, SkinCollectionSavegame& s) {
    Read(o, "Skins", s.Skins);
    Read(o, "EquippedHair", s.EquippedHair);
    Read(o, "EquippedBody", s.EquippedBody);
    Read(o, "EquippedHat", s.EquippedHat);
    Read(o, "EquippedBackground", s.EquippedBackground);
    Read(o, "EquippedTable", s.EquippedTable);
    Read(o, "EquippedPet", s.EquippedPet);
}
void ReadRecord(const json& o, SkinRoomCollectionSavegame& s) {
    Read(o, "Skins", s.Skins);
    Read(o, "EquippedBackground", s.EquippedBackground);
    Read(o, "EquippedNightstand", s.EquippedNightstand);
    Read(o, "EquippedTree", s.EquippedTree);
    Read(o, "EquippedTable", s.EquippedTable);
    Read(o, "EquippedChair", s.EquippedChair);
    Read(o, "EquippedFloor", s.EquippedFloor);
    Read(o, "EquippedWalllight", s.EquippedWalllight);
    Read(o, "EquippedPillow", s.EquippedPillow);
}
void ReadRecord(const json& o, TasksSavegame& t) {
    Read(o, "TotalCompletedTasks", t.TotalCompletedTasks);
    Read(o, "DailyTasksSavegame", t.DailyTasksSavegame);
    Read(o, "LastTimeGenerated", t.LastTimeGenerated);
}
void ReadRecord(const json& o, DailySavegame& d) {
    Read(o, "isFirstTimeLogin", d.isFirstTimeLogin);
    Read(o, "TotalDayLogin", d.TotalDayLogin);
}
void ReadRecord(const json& o, MailSavegame& m) {
    Read(o, "Exp", m.Exp);
    Read(o, "MailIds", m.MailIds);
}
void ReadRecord(const json& o, UserSavegame& s) {
    Read(o, "UserInfo", s.UserInfo);
    Read(o, "LevelSavegame", s.LevelSavegame);
    Read(o, "CurrencySavegame", s.CurrencySavegame);
    Read(o, "DecorSavegames", s.DecorSavegames);
    Read(o, "SkinSavegames", s.SkinSavegames);
    Read(o, "TasksSavegame", s.TasksSavegame);
    Read(o, "DailySavegame", s.DailySavegame);
    Read(o, "MailSavegame", s.MailSavegame);
    Read(o, "SkinRoomSavegames", s.SkinRoomSavegames);
}
} // namespace

std::string UserSavegame::ToJson() const {
    ojson j{
        {"UserInfo", ojson{{"UserName", UserInfo.UserName}}},
        {"LevelSavegame", ojson{{"Level", LevelSavegame.Level}, {"Exp", LevelSavegame.Exp}}},
        {"CurrencySavegame", ojson{{"CoinsAmount", CurrencySavegame.CoinsAmount}}},
        {"DecorSavegames", ojson{{"Decors", WriteList(DecorSavegames.Decors)}}},
        {"SkinSavegames", Write(SkinSavegames)},
        {"TasksSavegame", ojson{{"TotalCompletedTasks", TasksSavegame.TotalCompletedTasks},
                                {"DailyTasksSavegame", WriteList(TasksSavegame.DailyTasksSavegame)},
                                {"LastTimeGenerated", TasksSavegame.LastTimeGenerated.ToIso()}}},
        {"DailySavegame", ojson{{"isFirstTimeLogin", DailySavegame.isFirstTimeLogin},
                                {"TotalDayLogin", DailySavegame.TotalDayLogin}}},
        {"MailSavegame", ojson{{"Exp", MailSavegame.Exp}, {"MailIds", MailSavegame.MailIds}}},
        {"SkinRoomSavegames", Write(SkinRoomSavegames)}};
    return j.dump(-1, ' ', false, ojson::error_handler_t::replace);
}

bool UserSavegame::FromJson(const std::string& text, UserSavegame& out, std::string& error) {
    try {
        json j = json::parse(text);
        if (!j.is_object()) throw FormatError("the save is not a record");
        out = UserSavegame{};
        ReadRecord(j, out);
        const json* skins = Member(j, "SkinSavegames");
        if (!skins || !Member(*skins, "Skins")) throw FormatError("SkinSavegames.Skins is missing");
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}
