#include "core/UserSavegame.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
using json = nlohmann::json;

// ---- writing ---------------------------------------------------------------------------------

// Emits compact JSON straight into a string: the tree is written after every change, so this
// avoids building a document first.
class Writer {
public:
    std::string out;

    Writer& Begin(const char* key = nullptr) { return Key(key).Raw('{', true); }
    Writer& End() { return Raw('}', false); }
    Writer& BeginList(const char* key) { return Key(key).Raw('[', true); }
    Writer& EndList() { return Raw(']', false); }
    Writer& Int(const char* key, int32_t v) {
        Key(key);
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
        return *this;
    }
    Writer& Bool(const char* key, bool v) {
        Key(key);
        out += v ? "true" : "false";
        return *this;
    }
    // Floats are written in their shortest form (0.1, not 0.10000000149011612).
    Writer& Float(const char* key, float v) {
        Key(key);
        if (!std::isfinite(v)) v = 0;
        std::string s = fmt::format("{}", v);
        double d = 0;
        std::from_chars(s.data(), s.data() + s.size(), d);
        // Shortest float digits always read back as the float, but make sure through double too.
        out += static_cast<float>(d) == v ? json(d).dump() : json(static_cast<double>(v)).dump();
        return *this;
    }
    Writer& Text(const char* key, const std::string& v) {
        Key(key);
        out += json(v).dump(-1, ' ', false, json::error_handler_t::replace);
        return *this;
    }
    Writer& Null(const char* key) {
        Key(key);
        out += "null";
        return *this;
    }

private:
    Writer& Key(const char* key) {
        if (!first_) out += ',';
        first_ = false;
        if (key) {
            out += '"';
            out += key;
            out += "\":";
        }
        return *this;
    }
    Writer& Raw(char c, bool opens) {
        out += c;
        first_ = opens;
        return *this;
    }
    bool first_ = true;
};

template <typename E> int32_t Num(E e) {
    return static_cast<int32_t>(e);
}

void Write(Writer& w, const char* key, const SkinSavegame& s) {
    w.Begin(key).Int("Id", s.Id).Int("Type", Num(s.Type)).End();
}
void Write(Writer& w, const char* key, const RoomSavegame& s) {
    w.Begin(key).Int("Id", s.Id).Int("Type", Num(s.Type)).End();
}
void Write(Writer& w, const char* key, const DecorSavegame& s) {
    w.Begin(key).Int("Id", s.Id).Int("DecorType", Num(s.DecorType)).End();
}
void Write(Writer& w, const char* key, const DailyTasksSavegame& t) {
    w.Begin(key)
        .Int("TaskId", t.TaskId)
        .Float("ProgressOnTask", t.ProgressOnTask)
        .Bool("isComplete", t.isComplete)
        .Bool("isClaim", t.isClaim)
        .End();
}
void Write(Writer& w, const char* key, int32_t v) {
    w.Int(key, v);
}
template <typename T> void Write(Writer& w, const char* key, const std::optional<T>& v) {
    if (v)
        Write(w, key, *v);
    else
        w.Null(key);
}
template <typename T> void WriteList(Writer& w, const char* key, const std::vector<T>& list) {
    w.BeginList(key);
    for (auto& v : list)
        Write(w, nullptr, v);
    w.EndList();
}

void Write(Writer& w, const SkinCollectionSavegame& s) {
    w.Begin("SkinSavegames");
    WriteList(w, "Skins", s.Skins);
    Write(w, "EquippedHair", s.EquippedHair);
    Write(w, "EquippedBody", s.EquippedBody);
    Write(w, "EquippedHat", s.EquippedHat);
    Write(w, "EquippedBackground", s.EquippedBackground);
    Write(w, "EquippedTable", s.EquippedTable);
    Write(w, "EquippedPet", s.EquippedPet);
    w.End();
}
void Write(Writer& w, const SkinRoomCollectionSavegame& s) {
    w.Begin("SkinRoomSavegames");
    WriteList(w, "Skins", s.Skins);
    Write(w, "EquippedBackground", s.EquippedBackground);
    Write(w, "EquippedNightstand", s.EquippedNightstand);
    Write(w, "EquippedTree", s.EquippedTree);
    Write(w, "EquippedTable", s.EquippedTable);
    Write(w, "EquippedChair", s.EquippedChair);
    Write(w, "EquippedFloor", s.EquippedFloor);
    Write(w, "EquippedWalllight", s.EquippedWalllight);
    Write(w, "EquippedPillow", s.EquippedPillow);
    w.End();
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
    Writer w;
    w.out.reserve(1024);
    w.Begin();
    w.Begin("UserInfo").Text("UserName", UserInfo.UserName).End();
    w.Begin("LevelSavegame").Int("Level", LevelSavegame.Level).Int("Exp", LevelSavegame.Exp).End();
    w.Begin("CurrencySavegame").Int("CoinsAmount", CurrencySavegame.CoinsAmount).End();
    w.Begin("DecorSavegames");
    WriteList(w, "Decors", DecorSavegames.Decors);
    w.End();
    Write(w, SkinSavegames);
    w.Begin("TasksSavegame").Int("TotalCompletedTasks", TasksSavegame.TotalCompletedTasks);
    WriteList(w, "DailyTasksSavegame", TasksSavegame.DailyTasksSavegame);
    w.Text("LastTimeGenerated", TasksSavegame.LastTimeGenerated.ToIso()).End();
    w.Begin("DailySavegame")
        .Bool("isFirstTimeLogin", DailySavegame.isFirstTimeLogin)
        .Int("TotalDayLogin", DailySavegame.TotalDayLogin)
        .End();
    w.Begin("MailSavegame").Int("Exp", MailSavegame.Exp);
    WriteList(w, "MailIds", MailSavegame.MailIds);
    w.End();
    Write(w, SkinRoomSavegames);
    w.End();
    return std::move(w.out);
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
