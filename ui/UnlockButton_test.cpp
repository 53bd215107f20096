/*
 * Checks which picture, frame, event or sound results when a button is locked, pressed or made
 * non-interactable. PictureButton hands back an inactive object, so a test can set fields and
 * listeners first; SetActive(true) then wakes the components, and Frames(1) lets their Start and
 * per-frame work run. Presses come either as a pointer tap through the event system or as a direct
 * Press on the button. The sound test also swaps in a silent audio backend and cleans up the
 * shared audio state itself.
 */
#include "shell/GameTest.h"
#include "ui/FrameButton.h"
#include "ui/GrayscaleImage.h"
#include "ui/ImageState.h"
#include "ui/SoundClick.h"
#include "ui/UnlockButton.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Prefs.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/SceneSingletonRegistrar.h"

using engine::Color;
using engine::GameObject;
using engine::UIImage;

namespace {

class ButtonTest : public GameTest {
protected:
    ButtonTest() : GameTest(Widgets()) {}

protected:
    // A 2x1 picture: an orange pixel and a half-transparent blue one.
    static std::shared_ptr<engine::Sprite> Picture() {
        // A channel of 0.5 is stored as 128 (127.5 + 0.5), the value the checks below expect.
        return MakeSprite(
            2, 1, [](int x, int) { return x == 0 ? Color(1, 0.5f, 0, 1) : Color(0, 0, 1, 0.5f); });
    }
    // A button with a picture at the canvas centre; components added before it wakes.
    template <typename... C> GameObject* PictureButton(std::shared_ptr<engine::Sprite> sprite) {
        auto* go = engine::NewUIObject("UnlockBtn", Root());
        go->SetActive(false);
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
        auto* image = go->AddComponent<UIImage>();
        image->SetSprite(std::move(sprite));
        go->AddComponent<engine::Button>()->SetTargetGraphic(image);
        (go->AddComponent<C>(), ...);
        return go;
    }
    static void Tap() {
        // (540, 960) is the centre of the 1080x1920 canvas, where PictureButton puts its 200 x 100
        // button; down and up at one point make a click.
        engine::EventSystem::PointerDown({540, 960});
        engine::EventSystem::PointerUp({540, 960});
    }
};

// ---- GrayscaleImage --------------------------------------------------------------------------

TEST_F(ButtonTest, GreyCopyWeighsTheChannelsAndKeepsAlpha) {
    auto* go = PictureButton<GrayscaleImage>(Picture());
    auto* gray = go->GetComponent<GrayscaleImage>();
    auto* image = go->GetComponent<UIImage>();
    auto original = image->GetSprite();
    gray->SetState(true);
    EXPECT_EQ(image->GetSprite(), original) << "before the copies exist: nothing";

    go->SetActive(true);
    ASSERT_TRUE(gray->HasCopies());
    gray->SetState(true);
    const auto& grey = *image->GetSprite()->pixels;
    ASSERT_EQ(grey.width, 2);
    // 0.299 * 255 + 0.587 * 128 = 151.4; 0.114 * 255 = 29.1
    EXPECT_EQ(std::vector<uint8_t>(grey.rgba.begin(), grey.rgba.end()),
              (std::vector<uint8_t>{151, 151, 151, 255, 29, 29, 29, 128}));
    EXPECT_EQ(image->GetSprite()->size, original->size);
    EXPECT_EQ(image->GetSprite()->pivot, engine::Vec2(0.5f, 0.5f));
    gray->SetState(false);
    // Pixels are compared, not sprite pointers, because the colour picture shown again is itself a
    // copy.
    EXPECT_EQ(image->GetSprite()->pixels->rgba, original->pixels->rgba) << "the colour copy";
}

TEST_F(ButtonTest, GreyCopyNeedsASpriteWithPixels) {
    auto noPixels = std::make_shared<engine::Sprite>();
    noPixels->size = {10, 10};
    // No sprite at all, then a sprite with a size but no pixels: in both cases there is nothing to
    // copy, and SetState must leave the image as it is.
    for (auto sprite : {std::shared_ptr<engine::Sprite>{}, noPixels}) {
        auto* go = PictureButton<GrayscaleImage>(sprite);
        go->SetActive(true);
        auto* gray = go->GetComponent<GrayscaleImage>();
        EXPECT_FALSE(gray->HasCopies());
        gray->SetState(true);
        EXPECT_EQ(go->GetComponent<UIImage>()->GetSprite(), sprite) << "left alone";
    }
}

// ---- UnlockButton ----------------------------------------------------------------------------

TEST_F(ButtonTest, LockedButtonIsGreyButStillTakesTaps) {
    struct Case {
        bool locked;
        int onLock, onUnlock;
        bool grey;
    };
    for (const Case c : {Case{true, 1, 0, true}, Case{false, 0, 1, false}}) {
        SetUp(); // a fresh scene per case
        // No GrayscaleImage is listed, so UnlockButton has to add its own in Awake, which it does
        // because the object has a UIImage.
        auto* go = PictureButton<UnlockButton>(Picture());
        auto* unlock = go->GetComponent<UnlockButton>();
        int onLock = 0, onUnlock = 0;
        unlock->clickOnLock.Add([&] { ++onLock; });
        unlock->clickOnUnlock.Add([&] { ++onUnlock; });
        // Before Awake there is no grey component to update, so this only stores the flag; Start
        // applies it during the frame below.
        unlock->SetIsLock(c.locked);
        go->SetActive(true);
        Frames(1);
        auto* button = go->GetComponent<engine::Button>();
        EXPECT_TRUE(button->IsInteractable()) << "locked " << c.locked;
        // Goes through the event system, so it would be lost if locking had made the button
        // non-interactable.
        Tap();
        EXPECT_EQ(onLock, c.onLock) << "locked " << c.locked;
        EXPECT_EQ(onUnlock, c.onUnlock) << "locked " << c.locked;
        auto* gray = go->GetComponent<GrayscaleImage>();
        ASSERT_NE(gray, nullptr) << "added for the grey picture";
        EXPECT_EQ(gray->IsGray(), c.grey) << "locked " << c.locked;
        TearDown();
    }
}

TEST_F(ButtonTest, UnlockingTurnsThePictureBackAndChangesTheEvent) {
    auto* go = PictureButton<GrayscaleImage, UnlockButton>(Picture());
    auto* unlock = go->GetComponent<UnlockButton>();
    unlock->SetIsLock(true);
    go->SetActive(true);
    Frames(1);
    auto* image = go->GetComponent<UIImage>();
    // Byte 1 is the green of the orange pixel: 151 in the grey copy, 128 in colour.
    EXPECT_EQ(image->GetSprite()->pixels->rgba[1], 151) << "grey";
    std::vector<std::string> heard;
    unlock->clickOnLock.Add([&] { heard.push_back("lock"); });
    unlock->clickOnUnlock.Add([&] { heard.push_back("unlock"); });
    go->GetComponent<engine::Button>()->Press();
    unlock->SetIsLock(false);
    EXPECT_EQ(image->GetSprite()->pixels->rgba[1], 128) << "colour again";
    go->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"lock", "unlock"}));
    EXPECT_FALSE(unlock->IsLock());
}

// ---- ImageState, FrameButton -----------------------------------------------------------------

TEST_F(ButtonTest, ImageStateShowsOnOrOff) {
    auto* go = Element("SoundToggle", {80, 80});
    auto* state = go->AddComponent<ImageState>();
    state->SetState(IMGState::ON); // no image: nothing
    auto* image = go->AddComponent<UIImage>();
    // Two calls give two distinct sprites with equal pixels, so the pointer comparisons below can
    // tell on from off.
    state->_on = Picture();
    state->_off = Picture();
    state->SetState(IMGState::OFF);
    EXPECT_EQ(image->GetSprite(), state->_off);
    state->SetState(IMGState::ON);
    EXPECT_EQ(image->GetSprite(), state->_on);
    EXPECT_EQ(int(IMGState::ON), 0);
    EXPECT_EQ(int(IMGState::OFF), 1);
}

TEST_F(ButtonTest, FrameShowsOnlyWhileTheButtonIsInteractable) {
    auto* go = PictureButton<>(Picture());
    auto* frame = Element("Frame", {220, 120}, go)->AddComponent<UIImage>();
    auto* fb = go->AddComponent<FrameButton>();
    fb->_frame = frame;
    go->SetActive(true);
    auto* button = go->GetComponent<engine::Button>();
    Frames(1);
    EXPECT_TRUE(frame->Enabled());
    button->SetInteractable(false);
    Frames(1);
    EXPECT_FALSE(frame->Enabled());
    button->SetInteractable(true);
    auto* group = Root()->AddComponent<engine::CanvasGroup>();
    // The button's own flag stays true here; the frame has to follow the state inherited from its
    // parents.
    group->SetInteractable(false);
    Frames(1);
    EXPECT_FALSE(frame->Enabled()) << "a canvas group above counts too";
    group->SetInteractable(true);
    Frames(1);
    EXPECT_TRUE(frame->Enabled());
}

// ---- SoundClick ------------------------------------------------------------------------------

TEST_F(ButtonTest, SoundClickPlaysTheTablesClick) {
    engine::Prefs::Close();
    auto backend = std::make_unique<engine::NullAudioBackend>(8);
    // Kept to read the play counts; the audio system owns the backend after the move, so the
    // pointer must not be used after Shutdown.
    auto* silence = backend.get();
    engine::AudioSystem::Get().Start(std::move(backend));
    auto clip = std::make_shared<engine::AudioClip>();
    clip->Name = "click";
    clip->Handle = silence->AddClip("click", 0.04);
    clip->BackendSerial = engine::AudioSystem::Get().BackendSerial();
    // Cleared before the loader is replaced, so a clip cached earlier can't be returned in place
    // of this one.
    engine::AssetStore::ClearCache();
    engine::AssetStore::RegisterLoader<engine::AudioClip>(
        [clip](const std::string& n) { return n == "click" ? clip : nullptr; });

    auto* managers = GameObject::Create("Managers");
    // Inactive while it is filled, so the managers wake only after the sound table is set and the
    // singletons are registered.
    managers->SetActive(false);
    auto* game = GameObject::Create("GameManager", managers)->AddComponent<GameManager>();
    auto table = std::make_shared<GameSoundSO>();
    table->Sounds = {"click"};
    game->_gameSound = table;
    GameObject::Create("AudioManager", managers)->AddComponent<AudioManager>();
    SceneSingletonRegistrar::RegisterAll(managers);
    managers->SetActive(true);

    auto* go = PictureButton<SoundClick>(Picture());
    go->SetActive(true);
    go->GetComponent<engine::Button>()->Press();
    Tap();
    EXPECT_EQ(silence->PlayCount("click"), 2);
    engine::Prefs::SetFloat("Sound", 0);
    // With the stored sound setting at 0 the press still happens but must not reach the backend,
    // so the count stays at 2.
    go->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(silence->PlayCount("click"), 2) << "through the audio manager's gate";

    engine::Prefs::Close();
    engine::SceneManager::UnloadAll();
    engine::AudioSystem::Get().Shutdown();
    // Puts back the clip loader that the test replaced above; the cache is then emptied so its
    // click clip does not outlive the test.
    engine::AudioSystem::RegisterClipLoader();
    engine::AssetStore::ClearCache();
}

} // namespace
