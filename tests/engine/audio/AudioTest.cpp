/*
 * Checks the sound system by recording what it asks of its backend instead of playing anything.
 * Audio turns play requests and the two switches into backend calls, looking up clips in the
 * static ClipLibrary, which asks a provider and remembers the answers. The fixture supplies a
 * provider that knows three paths and a backend that logs each call as text, and the tests compare
 * those texts in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/core/Log.hpp"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {

const std::string kMain = "resources://Music/zhuye";
const std::string kFloor = "resources://Music/m1";
const std::string kClick = "resources://Music/click";

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    ClipLibrary::Clear();  // a game booted by an earlier test leaves its clips cached
    // The provider keeps a pointer to this fixture while the library is static, which is why
    // TearDown clears the library again.
    ClipLibrary::SetProvider([this](std::string_view path) -> std::optional<Clip> {
      ++made;
      if (path != kMain && path != kFloor && path != kClick) return std::nullopt;
      return Clip{"", 8000, std::vector<int16_t>(16, 100)};
    });
    audio.SetBackend(&backend);
  }
  void TearDown() override { ClipLibrary::Clear(); }

  // Returns the calls made since the last Take and empties the record, so each check sees only its
  // own step.
  Calls Take() {
    Calls calls = backend.calls();
    backend.Clear();
    return calls;
  }

  // Counts how often the provider was asked, including for paths it does not know.
  int made = 0;
  // Declared before audio, so it outlives the object that holds a pointer to it.
  RecordingAudioBackend backend;
  Audio audio;
};

long LinesContaining(const std::string& text) {
  auto lines = Log::Lines();
  return std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
}

}  // namespace

TEST_F(AudioTest, MusicSwitchStopsAndResumesTheCurrentMusic) {
  audio.PlayMusic(kMain);
  audio.SetMusicOn(false);  // start-up plays the music before the save's switch is applied
  EXPECT_EQ(Take(), (Calls{"music " + kMain + " loop", "stop music"}));

  // With music off, a new track is only remembered: the backend hears nothing, but currentMusic
  // changes, and switching on later starts that track.
  audio.PlayMusic(kFloor);
  audio.SetMusicOn(false);
  EXPECT_EQ(Take(), Calls{});
  EXPECT_EQ(audio.currentMusic(), kFloor);

  audio.SetMusicOn(true);
  // Switching on twice must not restart the track, so only one call is expected.
  audio.SetMusicOn(true);
  EXPECT_EQ(Take(), Calls{"music " + kFloor + " loop"});
  EXPECT_TRUE(audio.musicOn());

  audio.PlayMusic(kMain, false);
  EXPECT_EQ(Take(), Calls{"music " + kMain + " once"});
}

TEST_F(AudioTest, EffectsSwitchSilencesOnlyEffects) {
  audio.PlayMusic(kMain);
  audio.SetEffectsOn(false);
  audio.PlayEffect(kClick);
  EXPECT_FALSE(audio.effectsOn());
  EXPECT_TRUE(audio.musicOn());
  EXPECT_EQ(Take(), Calls{"music " + kMain + " loop"});

  audio.SetEffectsOn(true);
  audio.PlayEffect(kClick);
  audio.PlayEffect(kClick);
  EXPECT_EQ(Take(), (Calls{"effect " + kClick, "effect " + kClick}));
}

TEST_F(AudioTest, UnknownClipsPlayNothingAndStopTheOldMusic) {
  audio.PlayMusic(kMain);
  Take();
  audio.PlayMusic("resources://Music/none");
  audio.PlayEffect("resources://Music/nothing");
  audio.PlayEffect("resources://Music/nothing");
  // The unknown track stops the old one and still becomes the current music, while the unknown
  // effects reach the backend not at all.
  EXPECT_EQ(Take(), Calls{"stop music"});
  EXPECT_EQ(audio.currentMusic(), "resources://Music/none");
  // The effect was requested twice but is reported once, so a missing clip does not flood the log.
  EXPECT_EQ(LinesContaining("unknown clip resources://Music/nothing"), 1);
}

TEST_F(AudioTest, ClipsAreMadeOnceAndKeepTheirPath) {
  const Clip* first = ClipLibrary::Get(kClick);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ClipLibrary::Get(kClick), first);
  EXPECT_EQ(first->path, kClick);
  EXPECT_EQ(first->sampleRate, 8000);
  EXPECT_EQ(ClipLibrary::Get("resources://Music/none"), nullptr);
  EXPECT_EQ(ClipLibrary::Get("resources://Music/none"), nullptr);
  // Four lookups of two paths reach the provider twice, so a miss is remembered just like a found
  // clip.
  EXPECT_EQ(made, 2);

  // A new provider may know what the old one did not.
  ClipLibrary::SetProvider([](std::string_view) { return std::optional<Clip>(Clip{}); });
  EXPECT_NE(ClipLibrary::Get("resources://Music/none"), nullptr);
}

TEST_F(AudioTest, NewBackendTakesOverTheCurrentMusic) {
  RecordingAudioBackend next;
  audio.PlayMusic(kMain);
  audio.SetBackend(&next);
  // The new backend gets the running track at once, without another PlayMusic.
  EXPECT_EQ(next.calls(), Calls{"music " + kMain + " loop"});
  // Detaches the local backend before it goes out of scope, since audio lives longer. Playing an
  // effect without a backend must then do nothing.
  audio.SetBackend(nullptr);
  audio.PlayEffect(kClick);
  EXPECT_EQ(next.calls().size(), 1u);
}

TEST_F(AudioTest, CurrentIsTheLatestLiveSystem) {
  EXPECT_EQ(&Audio::Current(), &audio);
  {
    Audio inner;
    EXPECT_EQ(&Audio::Current(), &inner);
  }
  // When the inner system is destroyed, the earlier one becomes current again.
  EXPECT_EQ(&Audio::Current(), &audio);
}
