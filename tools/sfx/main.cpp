// nomcast_sfx: renders every sound recipe into a 16-bit mono WAV file, normalised to its family's
// loudness.
//   nomcast_sfx --recipes assets/sounds/recipes --out build/assets/sounds [--stamp F] [--verbose]
#include "engine/audio/WavFile.h"
#include "engine/core/FileSystem.h"
#include "tools/sfx/Loudness.h"
#include "tools/sfx/Synth.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Gathers the recipes of a folder into one list, renders and writes them one at a time, then uses
// the stamp file to clear out sounds that are no longer produced. Problems are printed and counted
// in failures instead of stopping the run, so the remaining sounds still get written and the count
// decides the exit code. The set of names written in this run links the steps: it is compared with
// the old stamp first and only then becomes the new one.
std::vector<sfx::Recipe> ReadAll(const std::string& folder, int& failures) {
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception, and the check for no files below reports it.
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified; sorting fixes which file wins when two define the same
    // sound.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        fmt::print(stderr, "no recipe files in {}\n", folder);
        ++failures;
    }
    std::vector<sfx::Recipe> all;
    std::set<std::string> names;
    for (auto& f : files) {
        auto text = engine::FileSystem::ReadFile(f.string());
        auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
        std::vector<std::string> errors;
        auto recipes = sfx::ParseRecipes(doc, errors);
        for (auto& e : errors)
            fmt::print(stderr, "{}: {}\n", f.filename().string(), e);
        failures += int(errors.size());
        for (auto& r : recipes) {
            // The first definition is kept and later ones are dropped, since both would write the
            // same WAV. The name is still needed for the message, so the recipe is moved only
            // after this check.
            if (!names.insert(r.Name).second) {
                fmt::print(stderr, "{}: sound {} is defined twice\n", f.filename().string(),
                           r.Name);
                ++failures;
                continue;
            }
            all.push_back(std::move(r));
        }
    }
    return all;
}

// Files written last time whose recipe is gone are removed, so renames leave nothing behind.
void RemoveStale(const std::string& stamp, const std::string& out,
                 const std::set<std::string>& now) {
    // A stamp that cannot be read counts as empty, so a first run removes nothing.
    std::istringstream old(engine::FileSystem::ReadFile(stamp).value_or(""));
    for (std::string name; std::getline(old, name);) {
        // With a and b in the old stamp and a and c written now, only b.wav goes.
        if (!name.empty() && !now.count(name))
            engine::FileSystem::Remove(engine::FileSystem::Join(out, name + ".wav"));
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's synthesised sounds"};
    std::string recipes, out, stamp;
    bool verbose = false;
    app.add_option("--recipes", recipes, "folder of recipe files")->required();
    app.add_option("--out", out, "folder the WAV files go to")->required();
    app.add_option("--stamp", stamp, "file listing the sounds written (for the build)");
    app.add_flag("--verbose", verbose, "print length, peak and RMS of every sound");
    CLI11_PARSE(app, argc, argv);

    int failures = 0;
    auto all = ReadAll(recipes, failures);
    engine::FileSystem::CreateDirectories(out);
    std::set<std::string> written;
    std::map<std::string, std::pair<double, double>> spread; // family -> quietest, loudest
    size_t bytes = 0;
    for (auto& r : all) {
        auto samples = sfx::Render(r);
        auto wav = engine::WavFile::Encode(sfx::Quantise(samples), r.Rate);
        if (!engine::FileSystem::WriteFileAtomic(engine::FileSystem::Join(out, r.Name + ".wav"),
                                                 wav)) {
            fmt::print(stderr, "cannot write {}\n", r.Name);
            ++failures;
            continue;
        }
        written.insert(r.Name);
        bytes += wav.size();
        if (verbose) {
            auto l = sfx::Measure(samples, r.Rate);
            const double lufs = sfx::IntegratedLufs(samples, r.Rate);
            fmt::print("{:<24} {:<7} {:6.2f} s  peak {:6.2f} dB  rms {:6.2f} dB  {:6.1f} LUFS\n",
                       r.Name, r.FamilyName, l.Seconds, l.PeakDb(), l.RmsDb(), lufs);
            // The first sound of a family sets both ends, later ones widen them: -14.2 then -13.9
            // gives -14.2 .. -13.9, a spread of 0.3.
            auto [it, fresh] = spread.try_emplace(r.FamilyName, lufs, lufs);
            if (!fresh)
                it->second = {std::min(it->second.first, lufs), std::max(it->second.second, lufs)};
        }
    }
    if (!stamp.empty()) {
        // Must come before the stamp is rewritten below, because it reads the previous list from
        // that same file.
        RemoveStale(stamp, out, written);
        std::string list;
        for (auto& n : written)
            list += n + "\n";
        engine::FileSystem::WriteFileAtomic(stamp, list);
    }
    for (auto& [family, range] : spread)
        fmt::print("{:<7} {:6.1f} .. {:6.1f} LUFS, spread {:.1f} LU\n", family, range.first,
                   range.second, range.second - range.first);
    fmt::print("{} sounds, {:.1f} KB\n", written.size(), bytes / 1024.0);
    // Any failure gives 1, even though the good sounds have been written.
    return failures == 0 ? 0 : 1;
}
