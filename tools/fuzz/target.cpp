/*
 * Runs the game's real readers on mutated bytes and, for every target but text, the whole game
 * too. MakeTarget picks a target by name; its Seeds give the inputs to start from, Read hands one
 * input to the parsers alone, and Play sets it among the other files of a start and passes them to
 * PlayBriefly. A refusal comes back as false, while a failed Require leaves as an exception and so
 * becomes a finding. Random choices are drawn from RandomOf, so they repeat for the same bytes.
 */
#include "fuzz/target.h"

#include <fstream>
#include <stdexcept>

#include "build_settings.h"
#include "core/balancing/csv_reader.h"
#include "core/foundation/data_folder.h"
#include "core/saving/persistence.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "engine/storage/cipher.h"
#include "engine/storage/csv.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/text/localization_table.h"
#include "engine/text/right_to_left.h"
#include "engine/text/shaped_text.h"
#include "fuzz/mutators.h"
#include "scenes/world/world_reader.h"

namespace tolvane::fuzz {
namespace {

namespace fs = std::filesystem;
using build_settings::SavePassword;

constexpr char SaveName[] = "fds_0", BackupName[] = "fds_0.bac", PreferencesName[] = "preferences.json";

void Require(bool holds, const char* problem) {
    if (!holds) throw std::logic_error(problem);
}

// Only a StorageError counts as a proper refusal. Any other exception passes through and becomes a
// finding.
template <class Call>
bool Accepts(Call call) {
    try {
        call();
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

/// Whatever an input decides by chance follows from its bytes, so that a finding can be replayed.
Random RandomOf(const Input& input) {
    // The name is not hashed, and std::hash may differ between standard libraries, so a replay
    // needs a build with the same one.
    return Random(static_cast<std::int64_t>(std::hash<std::string>()(input.bytes)));
}

/// Plays, goes away and quits. A game that refuses to start must leave the saves as they were. True when it started.
bool PlayBriefly(const Home& home, const Input& input, const std::string& dataFolder = {}) {
    // The game writes to this copy, which leaves `home` as the reference for the comparison at the
    // end.
    MemoryFiles disk;
    disk.contents = home;
    drive::Driver game(disk, {.clock = DateTime::FromDate(2031, 1, 1), .launch = {.dataFolder = dataFolder}});
    game.frameSeconds = 0.25;
    try {
        game.Start();
    } catch (const std::runtime_error&) {
        // Content that cannot be read ends the program.
        if (game.IsRunning() || game.ExitCode() != 1) throw;
    }
    // A game can run and still not count as started, when its save state is not Free. It then gets
    // 3 random inputs instead of 40. The save state is asked for only while the game runs.
    const bool started = game.IsRunning() && Persistence::Instance()->GetSaveState() == SaveState::Free;
    Random random = RandomOf(input);
    for (int left = started ? 40 : 3; left > 0 && game.IsRunning(); --left) drive::GiveRandomInput(game, random);
    if (game.IsRunning()) {
        game.Away(4000);
        game.Draw();
        game.Quit();
    }
    // A deleted save reads as empty here and so counts as changed. After a refusal, a home without
    // both names makes at() throw.
    for (const char* name : {SaveName, BackupName}) {
        Require(started || disk.contents[name] == home.at(name), "A game that did not start has changed a save");
    }
    return started;
}

/// The input is what the encryption protects.
class SaveTarget final : public Target {
public:
    explicit SaveTarget(std::vector<Home> homes) : homes_(std::move(homes)) {}

    std::vector<Input> Seeds() const override {
        std::vector<Input> seeds;
        seeds.reserve(homes_.size());
        // Seeds are decrypted so that mutations reach the save's contents; Read and Play seal the
        // result again.
        for (const Home& home : homes_) seeds.push_back({SaveName, Unseal(home.at(SaveName), SavePassword)});
        return seeds;
    }

    void MutateValues(std::string& bytes, Random& random) const override { MutateSave(bytes, random); }

    bool Read(const Input& input) override {
        Random random = RandomOf(input);
        const std::string sealed = Seal(input.bytes, SavePassword);
        std::string damaged = sealed;
        MutateBytes(damaged, input.bytes, random);
        // The mutation may happen to leave the bytes as they were, and an unchanged file may load.
        // With even one byte changed, Loads must return false.
        Require(damaged == sealed || !Loads(damaged), "A file that was changed after its encryption was read");
        return Loads(sealed);
    }

    bool Play(const Input& input) override {
        // The backup is not a sealed file, so the game cannot fall back on a good one and the
        // input alone decides.
        return PlayBriefly({{SaveName, Seal(input.bytes, SavePassword)}, {BackupName, "damaged too"}}, input);
    }

private:
    // Each call has its own disk and store, so nothing cached from one file can answer for the
    // next.
    static bool Loads(const std::string& file) {
        MemoryFiles disk;
        disk.contents[SaveName] = file;
        SaveStore store(disk, std::string(SavePassword));
        return Accepts([&] { store.CacheFile(SaveSettings(store, SaveName)); });
    }

    std::vector<Home> homes_;
};

/// The files of some data folders. The game is played on data in which one of them is replaced.
class DataTarget : public Target {
public:
    DataTarget(std::vector<std::string> folders, std::vector<Home> homes, fs::path scratch)
        : folders_(std::move(folders)), homes_(std::move(homes)), scratch_(std::move(scratch)) {}

    std::vector<Input> Seeds() const override {
        std::vector<Input> seeds;
        for (const std::string& folder : folders_) {
            for (const fs::path& file : fs::directory_iterator(data_ / folder)) {
                // Names are relative to the data folder, such as "world/lab.yaml", which lets Play
                // write the input to the same place under the scratch folder.
                if (file.extension() != ".md") seeds.push_back({folder / file.filename(), ReadFile(file)});
            }
        }
        // Directory order is unspecified; sorting gives the same seed order on each run.
        std::ranges::sort(seeds, {}, &Input::name);
        return seeds;
    }

    bool Play(const Input& input) override {
        // Clears the previous input's files. Links are removed without touching the folders they
        // point to.
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        for (const fs::path& folder : fs::directory_iterator(data_)) {
            const fs::path copy = scratch_ / folder.filename();
            // The input's own folder must be a real copy, since writing through a link would
            // overwrite the game's data. For "world/lab.yaml", "world" is copied and "balancing"
            // is linked.
            input.name.starts_with(folder.filename().string()) ? fs::copy(folder, copy)
                                                               : fs::create_symlink(folder, copy);
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game starts.
        std::ofstream(scratch_ / input.name, std::ios::binary) << input.bytes;
        Random random = RandomOf(input);
        return PlayBriefly(Pick(random, homes_), input, scratch_);
    }

protected:
    // Absolute, because a relative link target would be resolved from the scratch folder.
    const fs::path data_ = fs::absolute(DataFolder::Path(""));

private:
    std::vector<std::string> folders_;
    std::vector<Home> homes_;
    fs::path scratch_;
};

class TableTarget final : public DataTarget {
public:
    using DataTarget::DataTarget;

    bool Read(const Input& input) override {
        // Stands outside Accepts, so even a StorageError from this reader is a finding. The
        // localization table may refuse the input without effect on the result, which ParseCsv
        // alone decides.
        CSVReader::ReadFromString(input.bytes);
        Accepts([&] { LocalizationTable().AddCsv(input.bytes, input.name); });
        return Accepts([&] { ParseCsv(input.bytes); });
    }
};

class WorldTarget final : public DataTarget {
public:
    using DataTarget::DataTarget;

    /// The research tree and the story need a scene, so only Play reads more of them than their syntax.
    bool Read(const Input& input) override {
        // Outside Accepts, so a failure to load the art index is not mistaken for a refused input.
        Sprite::LoadIndex(DataFolder::Baked("art"));
        return Accepts([&] {
            const YamlNode changed = YamlNode::Parse(input.bytes, input.name);
            if (!input.name.starts_with("world/") || input.name == "world/lab.yaml") return;
            // ReadWorld asks for files without their folder. The one that matches the input gets
            // the changed node, the others their sound version.
            ReadWorld([&](const std::string& file) { return "world/" + file == input.name ? changed : Sound(file); });
        });
    }

private:
    // Parses each unchanged file once and keeps it for later inputs. The input itself never enters
    // this cache.
    YamlNode Sound(const std::string& file) {
        if (!parsed_.contains(file)) parsed_.emplace(file, YamlNode::Load(data_ / "world" / file));
        return parsed_.at(file);
    }

    std::map<std::string, YamlNode> parsed_;
};

class PreferencesTarget final : public Target {
public:
    explicit PreferencesTarget(Home home) : home_(std::move(home)) {}

    std::vector<Input> Seeds() const override {
        return {{PreferencesName, R"({"Good Graphics": 1, "Language": 16, "Music Enabled": 1, "Music Volume": -6.5,
                                      "SFX Enabled": 0, "SFX Volume": -20.0, "UserGUID": "682e1a70"})"}};
    }

    // Damaged preferences must never be refused: any exception is a finding. The second
    // Preferences object reads back what was saved, and its default of 0 tells a lost value from
    // the 7.
    bool Read(const Input& input) override {
        MemoryFiles disk;
        disk.contents[input.name] = input.bytes;
        Preferences preferences(disk);
        preferences.SetInt("Probe", 7);
        preferences.Save();
        Require(Preferences(disk).GetInt("Probe", 0) == 7, "Preferences cannot be kept after a damaged file");
        return true;
    }

    bool Play(const Input& input) override {
        Home home = home_;
        home[input.name] = input.bytes;
        // Unlike in the other targets, a game that does not start is a finding here, so the home
        // must hold a save that loads.
        Require(PlayBriefly(home, input), "Damaged preferences keep the game from starting");
        return true;
    }

private:
    Home home_;
};

class TextTarget final : public Target {
public:
    std::vector<Input> Seeds() const override {
        return {
            {"text", "<color=#ff8000>Gold</color> <size=150%>12<space=0.5em>K</size> <s>old</s> <alpha=#80>{[X]}"},
            {"text", "<sprite=\"icons/gold\" index=0 name=\"a\"><link=\"id\">招募英雄，出发。</link>\n第二行（完）"},
            {"text",
             "<font=\"a\" material=\"a Outline\">مرحبا (123) <color=red>שלום</color> office</font> <size=40>a"}};
    }

    // Play stays the base version, which returns false, so callers need this to tell "cannot play"
    // from a refusal.
    bool CanPlay() const override { return false; }

    bool Read(const Input& input) override {
        Sprite::LoadIndex(DataFolder::Baked("art"));
        Random random = RandomOf(input);
        const auto coin = [&random] { return random.Range(0, 2) == 0; };
        // The filling looks like a placeholder itself, so a filler that scanned its own output
        // again would never finish.
        const std::string filled = LocalizationTable::FillPlaceholders(input.bytes, [](auto) { return "{[X]}"; });
        // Two coins are drawn before the call to Fix, as C++ leaves the order of evaluating
        // arguments open and replays need a fixed one.
        const bool rightToLeft = RightToLeft::IsRightToLeft(filled), farsi = coin(), fixTags = coin();
        const std::string markup = rightToLeft ? RightToLeft::Fix(filled, farsi, fixTags, coin()) : filled;
        ShapedText text(RichText::Parse(markup, 24), rightToLeft);
        text.Source().PlainText();
        // Covers no room at all, room for very long lines, and a width in between.
        for (const float width : {0.0f, 1e6f, random.Range(1.0f, 700.0f)}) {
            text.Wrap(width);
            // An infinity or NaN in either coordinate makes the sum non-finite, so one test covers
            // both.
            Require(std::isfinite(text.Size().x + text.Size().y), "A text has no finite size");
            text.Lines();
            text.LinkAt({width / 2, -10}, 0.5f);
        }
        DrawList list;
        Painter painter(list, {720, 1280});
        text.Draw(painter, {.color = Color::FromHex(0xffffff), .taggedOutline = Color::FromHex(0)});
        return true;
    }
};

}  // namespace

// Serves all targets except SaveTarget, whose payload goes to MutateSave.
void Target::MutateValues(std::string& bytes, Random& random) const {
    MutateText(bytes, random);
}

// `homes` must not be empty for "preferences", which takes the first, nor for playing "table" or
// "world", which pick one at random.
std::unique_ptr<Target> MakeTarget(const std::string& name, const std::vector<Home>& homes, const fs::path& scratch) {
    using Folders = std::vector<std::string>;
    if (name == "save") return std::make_unique<SaveTarget>(homes);
    if (name == "table") return std::make_unique<TableTarget>(Folders{"balancing"}, homes, scratch);
    if (name == "world") return std::make_unique<WorldTarget>(Folders{"world", "quests"}, homes, scratch);
    if (name == "preferences") return std::make_unique<PreferencesTarget>(homes.front());
    if (name == "text") return std::make_unique<TextTarget>();
    throw std::invalid_argument("There is no target " + name);
}

}  // namespace tolvane::fuzz
