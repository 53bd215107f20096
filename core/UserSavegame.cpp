/*
 * Converts the save tree to JSON text and back from a single set of field lists. Fields hands each
 * member's name and reference to a visitor: WriteVisitor passes them to Writer, ReadVisitor looks
 * the name up in the parsed JSON, and both recurse through nested records, lists and optionals.
 * ToFileText adds a CRC-32 to the written text. FromJson checks depth, parses, verifies a checksum
 * if there is one and looks for the required records before it fills the tree; exceptions on the
 * way become its false result and message.
 */
#include "core/UserSavegame.h"

#include "engine/core/JsonDepth.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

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
        // The longest value, -2147483648, takes 11 characters, so to_chars has room for every
        // int32_t.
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
        // JSON has no notation for NaN or infinity, so these are stored as 0.
        if (!std::isfinite(v)) v = 0;
        // Formatting the float itself gives 0.1 for 0.1f; read as a double and narrowed, that
        // equals v again, so the double 0.1 is written. Going through dump also keeps a fraction
        // on whole values: 5 becomes 5.0.
        std::string s = fmt::format("{}", v);
        double d = 0;
        std::from_chars(s.data(), s.data() + s.size(), d);
        // Shortest float digits always read back as the float, but make sure through double too.
        out += static_cast<float>(d) == v ? json(d).dump() : json(static_cast<double>(v)).dump();
        return *this;
    }
    Writer& Text(const char* key, const std::string& v) {
        Key(key);
        // dump adds the quotes and escapes. The -1 keeps it compact, false leaves non-ASCII
        // characters as UTF-8, and the replace handler is needed because dump throws on invalid
        // UTF-8 by default.
        out += json(v).dump(-1, ' ', false, json::error_handler_t::replace);
        return *this;
    }
    Writer& Null(const char* key) {
        Key(key);
        out += "null";
        return *this;
    }

private:
    // Starts a member or, with a null key, the root or a list element. In {"Level":4,"Exp":2} the
    // brace leaves first_ true, so Level gets no comma; writing Level clears it, so Exp gets one.
    Writer& Key(const char* key) {
        if (!first_) out += ',';
        first_ = false;
        if (key) {
            out += '"';
            // Names go out unescaped, so they must not contain quotes, backslashes or control
            // characters.
            out += key;
            out += "\":";
        }
        return *this;
    }
    Writer& Raw(char c, bool opens) {
        out += c;
        // After a closing bracket this becomes false, because whatever comes next is a sibling and
        // needs a comma.
        first_ = opens;
        return *this;
    }
    bool first_ = true;
};

template <typename E> int32_t Num(E e) {
    return static_cast<int32_t>(e);
}

} // namespace

// ---- the field lists -------------------------------------------------------------------------
// One list per record, in file order, walked by both the writer and the reader: a field added
// here is written and read, and the two can never disagree on a name or an order.

namespace {

// The writer passes const records and the reader mutable ones; ignoring const lets one Fields
// overload accept both.
template <typename S, typename T>
concept Is = std::is_same_v<std::remove_const_t<S>, T>;

template <typename V, Is<UserInfo> S> void Fields(V& v, S& s) {
    v("UserName", s.UserName);
}
template <typename V, Is<LevelSavegame> S> void Fields(V& v, S& s) {
    v("Level", s.Level);
    v("Exp", s.Exp);
}
template <typename V, Is<CurrencySavegame> S> void Fields(V& v, S& s) {
    v("CoinsAmount", s.CoinsAmount);
}
template <typename V, Is<DecorSavegame> S> void Fields(V& v, S& s) {
    v("Id", s.Id);
    v("DecorType", s.DecorType);
}
template <typename V, Is<DecorCollectionSavegame> S> void Fields(V& v, S& s) {
    v("Decors", s.Decors);
}
template <typename V, Is<SkinSavegame> S> void Fields(V& v, S& s) {
    v("Id", s.Id);
    v("Type", s.Type);
}
// The six places are optionals, and each is written even when empty, so the file shows the same
// members for every wardrobe.
template <typename V, Is<SkinCollectionSavegame> S> void Fields(V& v, S& s) {
    v("Skins", s.Skins);
    v("EquippedHair", s.EquippedHair);
    v("EquippedBody", s.EquippedBody);
    v("EquippedHat", s.EquippedHat);
    v("EquippedBackground", s.EquippedBackground);
    v("EquippedTable", s.EquippedTable);
    v("EquippedPet", s.EquippedPet);
}
template <typename V, Is<RoomSavegame> S> void Fields(V& v, S& s) {
    v("Id", s.Id);
    v("Type", s.Type);
}
template <typename V, Is<SkinRoomCollectionSavegame> S> void Fields(V& v, S& s) {
    v("Skins", s.Skins);
    v("EquippedBackground", s.EquippedBackground);
    v("EquippedNightstand", s.EquippedNightstand);
    v("EquippedTree", s.EquippedTree);
    v("EquippedTable", s.EquippedTable);
    v("EquippedChair", s.EquippedChair);
    v("EquippedFloor", s.EquippedFloor);
    v("EquippedWalllight", s.EquippedWalllight);
    v("EquippedPillow", s.EquippedPillow);
}
template <typename V, Is<DailyTasksSavegame> S> void Fields(V& v, S& s) {
    v("TaskId", s.TaskId);
    v("ProgressOnTask", s.ProgressOnTask);
    v("isComplete", s.isComplete);
    v("isClaim", s.isClaim);
}
// The list holds records, which are walked through their own Fields overload; the time is a single
// text value.
template <typename V, Is<TasksSavegame> S> void Fields(V& v, S& s) {
    v("TotalCompletedTasks", s.TotalCompletedTasks);
    v("DailyTasksSavegame", s.DailyTasksSavegame);
    v("LastTimeGenerated", s.LastTimeGenerated);
}
template <typename V, Is<DailySavegame> S> void Fields(V& v, S& s) {
    v("isFirstTimeLogin", s.isFirstTimeLogin);
    v("TotalDayLogin", s.TotalDayLogin);
}
template <typename V, Is<MailSavegame> S> void Fields(V& v, S& s) {
    v("Exp", s.Exp);
    v("MailIds", s.MailIds);
}
// The root of the walk. Reading finds members by name, so order matters only for the written text,
// while a changed name makes existing saves read that record as missing.
template <typename V, Is<UserSavegame> S> void Fields(V& v, S& s) {
    v("UserInfo", s.UserInfo);
    v("LevelSavegame", s.LevelSavegame);
    v("CurrencySavegame", s.CurrencySavegame);
    v("DecorSavegames", s.DecorSavegames);
    v("SkinSavegames", s.SkinSavegames);
    v("TasksSavegame", s.TasksSavegame);
    v("DailySavegame", s.DailySavegame);
    v("MailSavegame", s.MailSavegame);
    v("SkinRoomSavegames", s.SkinRoomSavegames);
}

// Walks a field list into the writer; a null key writes a list element.
struct WriteVisitor {
    Writer& w;

    void operator()(const char* key, int32_t v) { w.Int(key, v); }
    void operator()(const char* key, bool v) { w.Bool(key, v); }
    void operator()(const char* key, float v) { w.Float(key, v); }
    void operator()(const char* key, const std::string& v) { w.Text(key, v); }
    void operator()(const char* key, const DateTime& v) { w.Text(key, v.ToIso()); }
    template <typename E>
    requires std::is_enum_v<E>
    void operator()(const char* key, E v) { w.Int(key, Num(v)); }
    // An empty optional is written as null rather than left out; ReadVisitor treats both alike.
    template <typename T> void operator()(const char* key, const std::optional<T>& v) {
        if (v)
            (*this)(key, *v);
        else
            w.Null(key);
    }
    template <typename T> void operator()(const char* key, const std::vector<T>& list) {
        w.BeginList(key);
        // Elements go back through the visitor, so a list can hold numbers as well as records.
        for (const auto& e : list)
            (*this)(nullptr, e);
        w.EndList();
    }
    template <typename T>
    requires std::is_class_v<T>
    void operator()(const char* key, const T& record) {
        w.Begin(key);
        Fields(*this, record);
        w.End();
    }
};

// ---- reading ---------------------------------------------------------------------------------

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws to leave the nested readers at once; FromJson catches it and returns the text as its
// error.
[[noreturn]] void Fail(const char* name, const char* expected) {
    throw FormatError(fmt::format("member {0} is not {1}", name, expected));
}

// The member, or null when the text lacks it or holds null: both mean the zero value.
const json* Member(const json& obj, const char* name) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

// Accepts whole numbers within the int32_t range only. A value such as 1.5 is parsed as a
// floating-point number and refused, not rounded.
void ReadValue(const json& v, const char* name, int32_t& out) {
    // The parser stores non-negative integers as unsigned. They are compared as uint64_t first,
    // because a value above the int64_t range would turn negative in the signed path:
    // 18446744073709551615 would read as -1.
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
    // The range is checked before narrowing, since converting an out-of-range double such as 1e300
    // to float is undefined. Integers are accepted too, as JSON may write 1 for 1.0.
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
// This plain overload is preferred to the record template for DateTime, which has no field list.
// Text that FromIso refuses fails the whole read instead of leaving a default time.
void ReadValue(const json& v, const char* name, DateTime& out) {
    if (!v.is_string()) Fail(name, "a date-time text");
    auto d = DateTime::FromIso(v.get_ref<const std::string&>());
    if (!d) Fail(name, "a date-time");
    out = *d;
}
// The number is range-checked as an int32_t but not compared with the named values, so an unnamed
// one is kept and written back unchanged.
template <typename E>
requires std::is_enum_v<E>
void ReadValue(const json& v, const char* name, E& out) {
    int32_t n = 0;
    ReadValue(v, name, n);
    out = static_cast<E>(n);
}

// Declared ahead because ReadVisitor calls them, while the record reader in turn uses ReadVisitor
// for nested members.
template <typename T> void ReadValue(const json& v, const char* name, std::optional<T>& out);
template <typename T> void ReadValue(const json& v, const char* name, std::vector<T>& out);
template <typename T>
requires std::is_class_v<T>
void ReadValue(const json& v, const char* name, T& out);

// Walks a field list over a JSON record: a member the text has is read into its field, a missing
// or null member leaves the zero value.
struct ReadVisitor {
    const json& obj;

    template <typename T> void operator()(const char* name, T& out) {
        if (const json* v = Member(obj, name)) ReadValue(*v, name, out);
    }
};

template <typename T>
requires std::is_class_v<T>
void ReadValue(const json& v, const char* name, T& out) {
    if (!v.is_object()) Fail(name, "a record");
    ReadVisitor r{v};
    Fields(r, out);
}
template <typename T> void ReadValue(const json& v, const char* name, std::optional<T>& out) {
    // The value must exist before it can be read into. Null does not get here from ReadVisitor, so
    // an empty record {} gives a filled place holding zero values.
    out.emplace();
    ReadValue(v, name, *out);
}
// Elements are read under the list's name, so an error in one names the list and not its index.
template <typename T> void ReadValue(const json& v, const char* name, std::vector<T>& out) {
    if (!v.is_array()) Fail(name, "a list");
    out.clear();
    out.reserve(v.size());
    for (auto& e : v) {
        // The element is added before the null check, so a null entry keeps its position as a zero
        // value.
        out.emplace_back();
        if (!e.is_null()) ReadValue(e, name, out.back());
    }
}
} // namespace

std::string UserSavegame::ToJson() const {
    Writer w;
    w.out.reserve(1024);
    WriteVisitor v{w};
    // The null key writes the root object without a name.
    v(nullptr, *this);
    // out is a member of a local object, so a plain return would copy the text.
    return std::move(w.out);
}

namespace {
constexpr std::string_view kChecksumKey = ",\"Checksum\":\"";

std::string ChecksumOf(std::string_view body) {
    // Called with a null buffer, crc32 returns the starting value for the running sum.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    // Zero padding gives 8 digits even for small sums; CheckChecksum relies on that fixed length
    // to find the member from the end of the text.
    return fmt::format("{:08x}", static_cast<uint32_t>(crc));
}

// A text that carries a checksum ends with ,"Checksum":"<8 hex digits>"} and the digits are the
// CRC-32 of the text before that member, closed with its brace.
void CheckChecksum(const std::string& text, const json& stored) {
    // Only the type is taken from the parsed value; the digits are compared in the raw text below.
    if (!stored.is_string()) throw FormatError("member Checksum is not a text");
    // The key takes 13 characters, so the tail is 13 + 8 + 2 = 23.
    const size_t tail = kChecksumKey.size() + 8 + 2; // digits, closing quote and brace
    if (text.size() < tail + 1 || text.compare(text.size() - 2, 2, "\"}") != 0)
        throw FormatError("the checksum is not the last member");
    size_t at = text.size() - tail;
    if (text.compare(at, kChecksumKey.size(), kChecksumKey) != 0)
        throw FormatError("the checksum is not the last member");
    // For {"A":1,"Checksum":"<digits>"} this rebuilds {"A":1}, the text that was summed on
    // writing. The comparison works on exact bytes, so even added whitespace makes a save fail.
    std::string body = text.substr(0, at) + "}";
    if (text.compare(at + kChecksumKey.size(), 8, ChecksumOf(body)) != 0)
        throw FormatError("the checksum does not match the text");
}
} // namespace

std::string UserSavegame::ToFileText() const {
    std::string body = ToJson();
    // The sum covers the complete tree with its closing brace, so it is taken before the brace is
    // removed.
    std::string sum = ChecksumOf(body);
    body.pop_back(); // the tree's closing brace
    body.append(kChecksumKey).append(sum).append("\"}");
    return body;
}

bool UserSavegame::FromJson(const std::string& text, UserSavegame& out, std::string& error) {
    try {
        if (!engine::JsonDepthWithin(text))
            throw FormatError(fmt::format("nested deeper than {0}", engine::kJsonMaxDepth));
        json j = json::parse(text);
        if (!j.is_object()) throw FormatError("the save is not a record");
        // A text without the member skips the check and is read as it stands.
        if (auto it = j.find("Checksum"); it != j.end()) CheckChecksum(text, *it);
        // Records without which the progress cannot be trusted: a damaged member name must not
        // read as level 0 or no coins.
        for (const char* required : {"LevelSavegame", "CurrencySavegame"})
            if (!Member(j, required)) throw FormatError(fmt::format("{0} is missing", required));
        const json* skins = Member(j, "SkinSavegames");
        // find returns no match on a value that is not an object, so a SkinSavegames of the wrong
        // type is reported here as missing too. An empty Skins list passes.
        if (!skins || !Member(*skins, "Skins")) throw FormatError("SkinSavegames.Skins is missing");
        // Missing members leave their fields untouched, so old contents of out must be cleared
        // first. Refusals above this line leave out as it was; one during the read below leaves it
        // partly filled.
        out = UserSavegame{};
        ReadValue(j, "save", out);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}
