/*
 * Synthesises the game's sound effects from oscillators and noise. Small building blocks make
 * thumps, clicks, swishes and pings; the recipe functions layer them at offsets in seconds and
 * return the samples, leaving the final peak to the caller. kRecipes ties a cue name to its
 * function, variant count and levels, and GameSoundRecipes hands that table out. Functions that
 * need randomness seed a local generator from a cue number and the variant, so no state is shared
 * between clips and they can be rendered on several threads. KillFanfare stays outside the table
 * and is called directly.
 */
#include "content/sound/SoundRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/sound/HuntChase.h"
#include "content/sound/SoundNames.h"

namespace content::sound {
namespace {

using platform::RandomGenerator;

constexpr double kTwoPi = 6.283185307179586;

// The cue number has to be unique to a recipe, or two of them would start from the same random
// sequence. Rng(1, 0) seeds with 7919 + 17 = 7936 and Rng(1, 1) with 112665. Draws are taken in
// code order, so inserting one changes every random layer after it in that recipe.
RandomGenerator Rng(std::uint64_t cue, int variant) {
    return RandomGenerator(cue * 7919u + static_cast<std::uint64_t>(variant) * 104729u + 17u);
}

// --- Building blocks ------------------------------------------------------------------------

// A falling sine: the body of a hit, a kick, a step.
Samples Thump(float fromHz, float toHz, float seconds, float halfLife) {
    // The 1 ms attack keeps the start from clicking while still sounding like a hit; halfLife sets
    // how long the body rings.
    Samples s = Oscillator(Wave::Sine, Sweep(fromHz, toHz), seconds);
    Decay(s, 0.001f, halfLife);
    return s;
}

// A filtered noise burst with a sharp attack.
Samples Burst(RandomGenerator& rng, float seconds, Filter kind, Sweep hz, float q, float attack,
              float halfLife) {
    // The level that comes out depends on how much noise the filter lets through. Callers that
    // need a known peak, such as Click and Step, normalise the result themselves.
    Samples s = WhiteNoise(seconds, rng);
    Filtered(s, kind, hz, q);
    Decay(s, attack, halfLife);
    return s;
}

// A mechanical click: a resonant noise tick with a faint metallic ring.
Samples Click(RandomGenerator& rng, float hz, float level = 1.f) {
    Samples s = Burst(rng, 0.05f, Filter::BandPass, hz, 4.f, 0.0003f, 0.004f);
    // Normalising before the ring goes in makes level govern both parts: at 0.5 the noise peaks at
    // 0.5 and the ring is mixed at 0.125. The ring sits at 1.37 times the click, so a 3000 Hz
    // click rings at 4110 Hz.
    Normalize(s, level);
    Samples ring = Oscillator(Wave::Sine, hz * 1.37f, 0.05f);
    Decay(ring, 0.0005f, 0.006f);
    MixInto(s, ring, 0.25f * level, 0);
    return s;
}

// Air moved by something fast: noise through a sweeping band-pass, swelling and fading.
Samples Swish(RandomGenerator& rng, float seconds, Sweep hz, float q) {
    Samples s = WhiteNoise(seconds, rng);
    Filtered(s, Filter::BandPass, hz, q);
    // The hold and release shares, 0.4 and 0.6, add up to the full length, so the swish closes
    // just as its samples end: a 0.15 s one holds to 0.06 s and releases over 0.09 s.
    Envelope(s, {seconds * 0.35f, 0.01f, 1.f, seconds * 0.6f}, seconds * 0.4f);
    return s;
}

// A metallic ping: two inharmonic partials ringing down.
Samples Ping(float hz, float seconds, float halfLife) {
    Samples s = Oscillator(Wave::Sine, hz, seconds);
    // The upper partial is no whole multiple of the lower, which is what makes it sound like
    // metal: 2500 Hz goes with 6900 Hz. Decay comes after the mix so both die away together.
    MixInto(s, Oscillator(Wave::Sine, hz * 2.76f, seconds), 0.5f, 0);
    Decay(s, 0.0005f, halfLife);
    return s;
}

// A gunshot: supersonic crack, the barrel's body, a low thump, a short echo off walls.
Samples Gunshot(RandomGenerator& rng, float seconds, float crackHz, float bodyHz, float bodyHalf,
                float thumpHz, float drive) {
    // The layers are mixed into silence of the full length, so seconds fixes the size of the clip
    // whatever the layers last.
    Samples s = Silence(seconds);
    MixInto(
        s,
        Burst(rng, 0.08f, Filter::HighPass, Sweep(crackHz, crackHz * 0.5f), 0.7f, 0.0003f, 0.008f),
        0.9f, 0);
    MixInto(
        s,
        Burst(rng, seconds, Filter::LowPass, Sweep(bodyHz, bodyHz * 0.25f), 0.9f, 0.001f, bodyHalf),
        1.4f, 0);
    // The thump is capped at 0.4 s and dies faster than the body: a bodyHalf of 0.06 gives it a
    // half-life of 0.036 s.
    MixInto(s, Thump(thumpHz, thumpHz * 0.35f, std::min(seconds, 0.4f), bodyHalf * 0.6f), 0.9f,
            0.001f);
    // The order matters: saturating first drives the layers as one sound, the echo then repeats
    // the driven shot, and the fade comes last so that the echo's tail is also brought down at the
    // end. The echo time is a random 43 to 63 ms, so variants seem to bounce off different walls.
    Saturate(s, drive);
    Echo(s, 0.043f + rng.Range(0.f, 0.02f), 0.3f, 0.25f);
    Fade(s, 0, 0.05f);
    return s;
}

// --- The player interface --------------------------------------------------------------------

Samples Tap(int v) {
    auto rng = Rng(1, v);
    // The variants start at 1400, 1620 and 1840 Hz, and the sweep takes them down to 60 percent of
    // that, 840 Hz for the first.
    const float hz = 1400.f + 220.f * v;
    Samples s = Oscillator(Wave::Sine, Sweep(hz, hz * 0.6f), 0.06f);
    Decay(s, 0.0008f, 0.009f);
    MixInto(s, Burst(rng, 0.02f, Filter::HighPass, 3000.f, 0.7f, 0.0002f, 0.002f), 0.3f, 0);
    Fade(s, 0, 0.01f);
    return s;
}

// Two falling buzzer notes, back to back: the second starts at 0.13 s, exactly where the first
// ends. No noise is used, so the variants differ only in their note pair.
Samples Error(int v) {
    static constexpr std::array<std::array<float, 2>, 3> kNotes{
        {{{330.f, 247.f}}, {{311.f, 233.f}}, {{294.f, 208.f}}}};
    Samples s = Silence(0.3f);
    for (int n = 0; n < 2; ++n) {
        Samples note = Oscillator(Wave::Square, kNotes[v % 3][n], 0.13f);
        // A saw one percent sharp beats against the square, about 3.3 times a second at 330 Hz,
        // and roughens the tone.
        MixInto(note, Oscillator(Wave::Saw, kNotes[v % 3][n] * 1.01f, 0.13f), 0.5f, 0);
        Filtered(note, Filter::LowPass, 2200.f, 0.9f);
        Envelope(note, {0.004f, 0.03f, 0.7f, 0.03f}, 0.1f);
        MixInto(s, note, 1.f, 0.13f * n);
    }
    return s;
}

// A two-note chime. The second note is seven semitones up and enters at 0.12 s while the first
// still rings; it ends at 0.72 s, inside the 0.8 s clip.
Samples TutorialStep(int v) {
    const float base = v == 0 ? 84.f : 88.f;  // C6 then G6, or E6 then B6
    Samples s = Silence(0.8f);
    for (int n = 0; n < 2; ++n) {
        const float hz = NoteHz(base + 7.f * n);
        Samples note = Oscillator(Wave::Sine, hz, 0.6f);
        MixInto(note, Oscillator(Wave::Sine, hz * 2.f, 0.6f), 0.25f, 0);
        // The 3.01 ratio sits just off the third harmonic, which gives a slow shimmer like a
        // bell's.
        MixInto(note, Oscillator(Wave::Sine, hz * 3.01f, 0.6f), 0.1f, 0);
        Decay(note, 0.003f, 0.14f);
        MixInto(s, note, 1.f, 0.12f * n);
    }
    Echo(s, 0.09f, 0.3f, 0.3f);
    Fade(s, 0, 0.08f);
    return s;
}

// A rising four-note arpeggio from a table of note numbers. Variant 0 is also rendered by itself
// as the separate pickup clip, so a change to it is heard in both places.
Samples Pickup(int v) {
    static constexpr std::array<std::array<float, 4>, 3> kArps{
        {{{72, 76, 79, 84}}, {{79, 84, 88, 91}}, {{74, 78, 81, 86}}}};
    Samples s = Silence(0.45f);
    for (int n = 0; n < 4; ++n) {
        Samples note =
            Oscillator(v == 1 ? Wave::Triangle : Wave::Square, NoteHz(kArps[v % 3][n]), 0.16f);
        Filtered(note, Filter::LowPass, 5000.f);
        Envelope(note, {0.003f, 0.04f, 0.5f, 0.08f}, 0.06f);
        // Notes start 55 ms apart but last 160 ms, so they overlap. The last one ends at 0.325 s,
        // which leaves the rest of the 0.45 s for the echo.
        MixInto(s, note, 1.f, 0.055f * n);
    }
    Echo(s, 0.07f, 0.25f, 0.25f);
    Fade(s, 0, 0.05f);
    return s;
}

Samples SpawnPlace(int v) {
    auto rng = Rng(2, v);
    // lift raises the bloop and the sparkle together, by 1, 1.12 and 1.24, while the thump stays
    // put: variant 2 starts its bloop at about 347 Hz.
    const float lift = 1.f + 0.12f * v;
    Samples s = Silence(0.4f);
    Samples bloop = Oscillator(Wave::Sine, Sweep(280.f * lift, 900.f * lift), 0.14f);
    Envelope(bloop, {0.004f, 0.05f, 0.6f, 0.06f}, 0.08f);
    MixInto(s, bloop, 1.f, 0);
    // The thump and the noise puff land at 0.08 s, the moment the bloop's envelope begins its
    // release, so the rise seems to end in an impact.
    MixInto(s, Thump(130.f, 55.f, 0.25f, 0.05f), 0.8f, 0.08f);
    MixInto(s, Burst(rng, 0.2f, Filter::BandPass, 2500.f, 1.f, 0.002f, 0.03f), 0.25f, 0.08f);
    Samples sparkle = Oscillator(Wave::Sine, 1800.f * lift, 0.2f);
    Tremolo(sparkle, 30.f, 0.8f);
    Decay(sparkle, 0.002f, 0.04f);
    MixInto(s, sparkle, 0.25f, 0.1f);
    Fade(s, 0, 0.04f);
    return s;
}

// --- Deaths and kills ------------------------------------------------------------------------

Samples NextbotKill(int v) {
    auto rng = Rng(3, v);
    Samples s = Silence(0.95f);
    // A falling saw with a square about half as high again above it. Only the starting pitches
    // depend on v; the variants fall to the same end.
    Samples screech = Oscillator(Wave::Saw, Sweep(1100.f + 250.f * v, 85.f), 0.75f);
    MixInto(screech, Oscillator(Wave::Square, Sweep(1650.f + 300.f * v, 120.f), 0.75f), 0.4f, 0);
    Filtered(screech, Filter::BandPass, Sweep(3200.f, 350.f), 2.f);
    Decay(screech, 0.004f, 0.2f);
    // Saturating after the decay distorts the loud start most and lets the tail clear up as it
    // fades.
    Saturate(screech, 3.f);
    MixInto(s, screech, 0.8f, 0);
    MixInto(s, Thump(120.f, 38.f, 0.5f, 0.09f), 1.f, 0);
    MixInto(s, Burst(rng, 0.5f, Filter::LowPass, Sweep(5000.f, 400.f), 0.8f, 0.001f, 0.05f), 0.8f,
            0);
    Fade(s, 0, 0.1f);
    return s;
}

Samples DeathSound(int v) {
    auto rng = Rng(4, v);
    Samples s = Silence(1.7f);
    Samples groan =
        Oscillator(Wave::Saw, Sweep(v == 0 ? 220.f : 196.f, v == 0 ? 70.f : 55.f), 1.5f);
    // The second saw is slightly detuned, 221.5 against 220 Hz for variant 0, so the groan beats
    // 1.5 times a second at first and slower as both fall.
    MixInto(groan,
            Oscillator(Wave::Saw, Sweep(v == 0 ? 221.5f : 197.2f, v == 0 ? 70.4f : 55.3f), 1.5f),
            0.7f, 0);
    Filtered(groan, Filter::LowPass, Sweep(1900.f, 260.f), 1.6f);
    Tremolo(groan, v == 0 ? 5.f : 6.5f, 0.45f);
    Envelope(groan, {0.03f, 0.2f, 0.8f, 0.35f}, 1.15f);
    MixInto(s, groan, 1.f, 0);
    Samples rumble = WhiteNoise(1.6f, rng);
    Filtered(rumble, Filter::LowPass, 160.f, 0.9f);
    // A 160 Hz low-pass leaves little of white noise. Normalising makes the 0.6 below a real mix
    // level instead of one that depends on the filter.
    Normalize(rumble, 1.f);
    Decay(rumble, 0.005f, 0.35f);
    MixInto(s, rumble, 0.6f, 0);
    MixInto(s, Thump(90.f, 35.f, 0.6f, 0.12f), 0.8f, 0);
    Fade(s, 0, 0.15f);
    return s;
}

Samples TeleportIn(int v) {
    auto rng = Rng(5, v);
    Samples s = Silence(1.0f);
    // The layers hand over to one another: the rise and the whoosh have closed by 0.75 s, while
    // the sparkle enters at 0.35 s and lasts until 0.8 s. The echo and the fade then work on the
    // whole mix.
    Samples rise = Fm(Sweep(260.f + 40.f * v, 2300.f + 300.f * v), 1.5f + 0.25f * v,
                      Sweep(3.5f, 0.4f, false), 0.75f);
    Envelope(rise, {0.06f, 0.1f, 0.8f, 0.25f}, 0.5f);
    MixInto(s, rise, 0.8f, 0);
    Samples whoosh = WhiteNoise(0.8f, rng);
    Filtered(whoosh, Filter::BandPass, Sweep(500.f, 8000.f), 2.5f);
    Envelope(whoosh, {0.3f, 0.1f, 0.7f, 0.3f}, 0.45f);
    MixInto(s, whoosh, 0.8f, 0);
    Samples sparkle = Oscillator(Wave::Sine, Sweep(2000.f, 3200.f), 0.5f);
    Tremolo(sparkle, 24.f, 0.9f);
    Envelope(sparkle, {0.02f, 0.1f, 0.6f, 0.2f}, 0.25f);
    MixInto(s, sparkle, 0.3f, 0.35f);
    Echo(s, 0.07f, 0.35f, 0.35f);
    Fade(s, 0, 0.1f);
    return s;
}

// --- Weapons ---------------------------------------------------------------------------------

Samples FirePistol(int v) {
    auto rng = Rng(10, v);
    // Higher variants have a brighter crack over a deeper thump: 6000, 6800 and 7600 Hz against
    // 160, 150 and 140 Hz. The rifle and the shotgun follow the same pattern.
    return Gunshot(rng, 0.4f, 6000.f + 800.f * v, 2600.f, 0.04f, 160.f - 10.f * v, 2.f);
}

Samples FireRifle(int v) {
    auto rng = Rng(11, v);
    return Gunshot(rng, 0.6f, 7000.f + 600.f * v, 3200.f, 0.06f, 120.f - 8.f * v, 2.5f);
}

Samples FireShotgun(int v) {
    auto rng = Rng(12, v);
    // The lowest crack and body and the longest half-life of the three guns make this the heaviest
    // shot.
    return Gunshot(rng, 0.9f, 4500.f + 500.f * v, 1500.f, 0.11f, 90.f - 6.f * v, 2.2f);
}

Samples FireRocket(int v) {
    auto rng = Rng(13, v);
    Samples s = Silence(1.3f);
    MixInto(s, Thump(140.f, 45.f, 0.4f, 0.06f), 1.f, 0);
    MixInto(s, Burst(rng, 0.2f, Filter::LowPass, 3000.f, 0.8f, 0.001f, 0.03f), 0.7f, 0);
    Samples whoosh = WhiteNoise(1.2f, rng);
    Filtered(whoosh, Filter::BandPass, Sweep(350.f + 50.f * v, 2600.f), 1.4f);
    Envelope(whoosh, {0.05f, 0.2f, 0.7f, 0.55f}, 0.6f);
    MixInto(s, whoosh, 1.2f, 0.02f);
    Samples roar = WhiteNoise(1.2f, rng);
    Filtered(roar, Filter::LowPass, 220.f, 0.9f);
    // The roar is normalised for its gain to mean anything after the narrow low-pass. The whoosh
    // is not, so its 1.2 is relative to whatever the band-pass leaves.
    Normalize(roar, 1.f);
    Envelope(roar, {0.03f, 0.3f, 0.5f, 0.5f}, 0.6f);
    MixInto(s, roar, 0.5f, 0);
    Saturate(s, 1.5f);
    Fade(s, 0, 0.1f);
    return s;
}

// Needs no generator: the variants differ only in the pitches they fall from, 1600, 1900 and 2200
// Hz for the zap, and all end at 190 Hz.
Samples FireTool(int v) {
    Samples s = Silence(0.5f);
    Samples zap = Oscillator(Wave::Square, Sweep(1600.f + 300.f * v, 190.f), 0.35f);
    Filtered(zap, Filter::LowPass, 5000.f);
    Decay(zap, 0.001f, 0.07f);
    MixInto(s, zap, 0.6f, 0);
    Samples fm = Fm(Sweep(800.f + 150.f * v, 110.f), 2.7f, Sweep(5.f, 0.f, false), 0.35f);
    Decay(fm, 0.001f, 0.08f);
    MixInto(s, fm, 0.8f, 0);
    Echo(s, 0.06f, 0.35f, 0.3f);
    Fade(s, 0, 0.05f);
    return s;
}

Samples ShipFire(int v) {
    Samples s = Silence(0.35f);
    Samples pew = Oscillator(Wave::Sine, Sweep(2200.f + 250.f * v, 220.f), 0.25f);
    Decay(pew, 0.001f, 0.05f);
    MixInto(s, pew, 1.f, 0);
    // The square runs an octave under the sine through the whole sweep, in every variant, because
    // its three numbers are half of the sine's. Change one set and the other must follow.
    Samples edge = Oscillator(Wave::Square, Sweep(1100.f + 125.f * v, 110.f), 0.25f);
    Filtered(edge, Filter::LowPass, 4000.f);
    Decay(edge, 0.001f, 0.04f);
    MixInto(s, edge, 0.3f, 0);
    Echo(s, 0.06f, 0.3f, 0.25f);
    Fade(s, 0, 0.03f);
    return s;
}

Samples FireEmpty(int v) {
    auto rng = Rng(14, v);
    Samples s = Silence(0.12f);
    MixInto(s, Click(rng, 3400.f + 300.f * v), 1.f, 0);
    // The second click has half the level and comes 30 or 35 ms later, so the pair is heard as a
    // trigger and its rebound.
    MixInto(s, Click(rng, 2600.f + 200.f * v, 0.5f), 1.f, 0.03f + 0.005f * v);
    return s;
}

// ReloadEmpty calls this with 3 and 4, so v goes past the two variants in the table. It only
// shifts pitches and the seed, so there is no array to overrun.
Samples Reload(int v) {
    auto rng = Rng(15, v);
    Samples s = Silence(1.0f);
    MixInto(s, Click(rng, 2500.f + 200.f * v), 0.8f, 0.05f);                // magazine released
    MixInto(s, Swish(rng, 0.15f, Sweep(1400.f, 900.f), 1.5f), 0.5f, 0.2f);  // pulled out
    MixInto(s, Thump(230.f, 110.f, 0.1f, 0.02f), 0.7f, 0.62f);              // new one seated
    MixInto(s, Click(rng, 1900.f + 150.f * v), 1.f, 0.62f);
    MixInto(s, Click(rng, 3000.f), 0.6f, 0.7f);
    return s;
}

Samples ReloadEmpty(int v) {
    auto rng = Rng(16, v);
    // The offset of 3 gives the empty reload its own takes of the shared part, not copies of the
    // plain reload's variants 0 and 1.
    Samples s = Reload(v + 3);
    // The clip has to grow before the slide is added: those sounds run from 0.95 to 1.13 s, past
    // the 1.0 s that Reload returns.
    s.resize(Frames(1.35f), 0.f);
    MixInto(s, Swish(rng, 0.1f, Sweep(900.f, 2000.f), 1.5f), 0.5f, 0.95f);  // slide back
    MixInto(s, Click(rng, 2200.f + 150.f * v), 1.f, 1.05f);                 // and forward
    MixInto(s, Thump(300.f, 150.f, 0.08f, 0.015f), 0.5f, 1.05f);
    return s;
}

Samples ReloadOpen(int v) {
    auto rng = Rng(17, v);
    Samples s = Silence(0.3f);
    MixInto(s, Click(rng, 2000.f + 200.f * v), 1.f, 0.01f);
    MixInto(s, Swish(rng, 0.12f, Sweep(1200.f, 1800.f), 1.5f), 0.4f, 0.05f);
    return s;
}

Samples ReloadInsert(int v) {
    auto rng = Rng(18, v);
    Samples s = Silence(0.25f);
    // The thump and the click start together at 0.01 s so that they are heard as one contact;
    // ReloadClose does the same.
    MixInto(s, Thump(320.f + 20.f * v, 150.f, 0.12f, 0.02f), 0.8f, 0.01f);
    MixInto(s, Click(rng, 2600.f + 250.f * v), 0.8f, 0.01f);
    return s;
}

Samples ReloadClose(int v) {
    auto rng = Rng(19, v);
    Samples s = Silence(0.3f);
    MixInto(s, Click(rng, 1700.f + 200.f * v), 1.f, 0.01f);
    MixInto(s, Thump(260.f, 120.f, 0.12f, 0.025f), 0.7f, 0.01f);
    MixInto(s, Click(rng, 3100.f), 0.4f, 0.05f);
    return s;
}

// Cloth and grip: a rustle with a flutter.
Samples Rustle(RandomGenerator& rng, float seconds) {
    Samples s = WhiteNoise(seconds, rng);
    Filtered(s, Filter::BandPass, Sweep(1500.f, 2200.f), 0.8f);
    Tremolo(s, 17.f, 0.6f);
    // Hold and release take nine tenths of the length. The 0.05 s decay is fixed, so under 0.25 s
    // the attack and decay no longer fit into the hold.
    Envelope(s, {seconds * 0.3f, 0.05f, 0.8f, seconds * 0.4f}, seconds * 0.5f);
    return s;
}

Samples Holster(int v) {
    auto rng = Rng(20, v);
    Samples s = Silence(0.5f);
    MixInto(s, Rustle(rng, 0.35f), 0.6f, 0);
    // The click waits until 0.36 s, just after the 0.35 s rustle ends. Unholster turns the order
    // round, with the click first.
    MixInto(s, Click(rng, 1800.f + 200.f * v), 0.8f, 0.36f);
    return s;
}

Samples Unholster(int v) {
    auto rng = Rng(21, v);
    Samples s = Silence(0.5f);
    MixInto(s, Click(rng, 2100.f + 200.f * v), 0.8f, 0.01f);
    MixInto(s, Rustle(rng, 0.3f), 0.5f, 0.04f);
    MixInto(s, Ping(3200.f + 150.f * v, 0.3f, 0.05f), 0.2f, 0.2f);
    return s;
}

Samples BoltAction(int v) {
    auto rng = Rng(22, v);
    Samples s = Silence(0.65f);
    MixInto(s, Click(rng, 1900.f + 150.f * v), 1.f, 0.01f);
    // The stroke back sweeps up and the one forward at 0.28 s sweeps down over the same range,
    // with clicks at the start, at the turn and at the close.
    MixInto(s, Swish(rng, 0.12f, Sweep(1000.f, 1700.f), 2.f), 0.5f, 0.06f);
    MixInto(s, Click(rng, 2400.f), 0.8f, 0.2f);
    MixInto(s, Swish(rng, 0.12f, Sweep(1700.f, 1000.f), 2.f), 0.5f, 0.28f);
    MixInto(s, Click(rng, 1700.f + 150.f * v), 1.f, 0.42f);
    MixInto(s, Thump(250.f, 130.f, 0.1f, 0.02f), 0.5f, 0.42f);
    return s;
}

Samples MeleeKnife(int v) {
    auto rng = Rng(23, v);
    Samples s = Silence(0.32f);
    // Even variants sweep up and odd ones down, so successive swings seem to go in opposite
    // directions.
    MixInto(s, Swish(rng, 0.22f, v % 2 ? Sweep(4200.f, 900.f) : Sweep(700.f, 4500.f), 2.2f), 1.f,
            0);
    MixInto(s, Ping(4400.f + 300.f * v, 0.15f, 0.02f), 0.12f, 0.12f);
    return s;
}

Samples GrenadeThrow(int v) {
    auto rng = Rng(24, v);
    Samples s = Silence(0.55f);
    MixInto(s, Click(rng, 3000.f + 300.f * v), 0.7f, 0);  // the pin
    MixInto(s, Ping(2500.f, 0.1f, 0.015f), 0.15f, 0.005f);
    MixInto(s, Swish(rng, 0.38f, Sweep(380.f + 40.f * v, 1500.f), 1.4f), 1.f, 0.12f);
    return s;
}

Samples LaserToggle(int v) {
    auto rng = Rng(25, v);
    Samples s = Silence(0.1f);
    MixInto(s, Click(rng, 2800.f + 400.f * v), 1.f, 0);
    // Variant 1 has the higher blip, 1500 against 1200 Hz.
    Samples blip = Oscillator(Wave::Sine, v ? 1500.f : 1200.f, 0.05f);
    Decay(blip, 0.001f, 0.01f);
    MixInto(s, blip, 0.4f, 0.005f);
    return s;
}

Samples Explosion(int v) {
    auto rng = Rng(26, v);
    Samples s = Silence(2.3f);
    MixInto(s, Burst(rng, 0.1f, Filter::HighPass, 2500.f, 0.7f, 0.0003f, 0.012f), 0.7f, 0);
    // Higher variants are bigger blasts: the noise starts darker and its half-life grows from 0.22
    // to 0.26 and 0.30 s, while the thump drops from 72 to 60 Hz.
    MixInto(s,
            Burst(rng, 2.2f, Filter::LowPass, Sweep(6000.f - 700.f * v, 140.f), 0.8f, 0.003f,
                  0.22f + 0.04f * v),
            1.6f, 0);
    MixInto(s, Thump(72.f - 6.f * v, 27.f, 0.9f, 0.16f), 1.3f, 0.002f);
    Samples rumble = WhiteNoise(2.2f, rng);
    Filtered(rumble, Filter::LowPass, 240.f, 0.8f);
    Normalize(rumble, 1.f);
    Decay(rumble, 0.02f, 0.5f);
    MixInto(s, rumble, 0.7f, 0);
    for (int i = 0; i < 18; ++i) {  // debris falling
        // Multiplying two draws crowds the debris towards the start: the times lie between 0.1 and
        // 1.2 s but average about 0.375 s. The gain below shrinks to zero at 1.2 s, so later
        // pieces are fainter and it does not turn negative.
        const float at = 0.1f + 1.1f * rng.Next01() * rng.Next01();
        MixInto(s, Click(rng, rng.Range(1500.f, 4500.f)), 0.15f * (1.2f - at), at);
    }
    Saturate(s, 1.8f);
    Echo(s, 0.11f + 0.02f * v, 0.35f, 0.3f);
    Fade(s, 0, 0.3f);
    return s;
}

// --- NPCs ------------------------------------------------------------------------------------

Samples NpcAttack(int v) {
    auto rng = Rng(30, v);
    Samples s = Silence(0.4f);
    MixInto(s, Swish(rng, 0.12f, Sweep(800.f, 1800.f), 1.2f), 0.5f, 0);
    // The hit waits for 0.1 s of wind-up, and its thump and noise share that start so they fuse.
    MixInto(s, Thump(180.f - 20.f * v, 55.f, 0.3f, 0.04f), 1.f, 0.1f);
    MixInto(s, Burst(rng, 0.2f, Filter::LowPass, 2500.f, 0.8f, 0.001f, 0.02f), 0.6f, 0.1f);
    Saturate(s, 1.6f);
    return s;
}

Samples AllyAttack(int v) {
    auto rng = Rng(31, v);
    Samples s = Silence(0.45f);
    MixInto(s, Swish(rng, 0.16f, Sweep(600.f, 3500.f), 2.f), 0.7f, 0);
    // The ping and the thump strike at 0.14 s, slightly before the 0.16 s swish has run out, so
    // there is no gap between swing and hit.
    MixInto(s, Ping(2100.f + 200.f * v, 0.3f, 0.06f), 0.35f, 0.14f);
    MixInto(s, Thump(160.f, 60.f, 0.25f, 0.035f), 0.8f, 0.14f);
    return s;
}

// --- Loops -----------------------------------------------------------------------------------
// Every loop is rendered round a ring: sounds that run past the end continue at the start,
// filters run round it twice, and every modulation makes whole cycles in the loop's length.

// One footstep: heel thud, a scuff, and on metal a faint ring.
Samples Step(RandomGenerator& rng, int surface, float weight) {
    // Surface 2 is the dull one: its filters close to 60 percent, 420 Hz for the thud before the
    // random spread and 1560 Hz for the scuff. Surface 1 adds the metal ring further down.
    const float dark = surface == 2 ? 0.6f : 1.f;
    Samples s = Burst(rng, 0.2f, Filter::LowPass, 700.f * dark * rng.Range(0.85f, 1.15f), 0.9f,
                      0.003f, 0.025f * weight);
    Normalize(s, 1.f);
    MixInto(s, Thump(85.f * rng.Range(0.9f, 1.1f), 48.f, 0.15f, 0.02f * weight), 0.7f, 0);
    Samples scuff = Burst(rng, 0.12f, Filter::BandPass, 2600.f * dark, 1.f, 0.01f, 0.02f);
    Normalize(scuff, 1.f);
    MixInto(s, scuff, 0.2f, 0.01f);
    if (surface == 1) MixInto(s, Ping(1250.f * rng.Range(0.95f, 1.05f), 0.2f, 0.04f), 0.12f, 0);
    return s;
}

// The variant number doubles as the surface passed to Step, so the three clips are three floors
// and not takes of one.
Samples Footsteps(int v, float cycle, float weight, std::uint64_t cue) {
    auto rng = Rng(cue, v);
    Samples s = Silence(cycle);
    // The steps fall at 0.1 and 0.6 of the cycle, half a cycle apart, so the gap across the seam
    // equals the one inside: a walk lands at 0.1, 0.6 and again at 1.1 s. With steps of 0.2 s,
    // wrapping only comes into play for cycles under 0.5 s.
    MixInto(s, Step(rng, v, weight), rng.Range(0.9f, 1.f), cycle * 0.1f, true);
    MixInto(s, Step(rng, v, weight), rng.Range(0.8f, 0.95f), cycle * 0.6f, true);
    return s;
}

Samples FootstepWalk(int v) {
    return Footsteps(v, 1.0f, 1.f, 40);
}
Samples FootstepRun(int v) {
    // A run has a shorter cycle, and its weight of 1.3 stretches the thud's half-life from 25 to
    // 32.5 ms. Its own cue number keeps its noise different from the walk's.
    return Footsteps(v, 0.66f, 1.3f, 41);
}

// Noise that loops: white noise filtered round the ring.
Samples LoopNoise(RandomGenerator& rng, float seconds, Filter kind, float hz, float q) {
    Samples s = WhiteNoise(seconds, rng);
    // Raw white noise has no seam, since neighbouring samples are unrelated. The filter's memory
    // would create one, so it has to run round the ring.
    Filtered(s, kind, hz, q, true);
    Normalize(s, 1.f);
    return s;
}

Samples Jetpack(int v) {
    auto rng = Rng(42, v);
    const float len = 2.f;
    Samples s = LoopNoise(rng, len, Filter::LowPass, 850.f + 200.f * v, 0.9f);
    Tremolo(s, 12.f + 2.f * v, 0.35f);  // 24 or 28 flutters in the loop
    // Hiss and rumble go in after the tremolo, so only the main roar flutters and these two stay
    // steady.
    MixInto(s, LoopNoise(rng, len, Filter::HighPass, 5000.f, 0.7f), 0.15f, 0);
    MixInto(s, LoopNoise(rng, len, Filter::LowPass, 140.f, 0.8f), 0.7f, 0);
    Saturate(s, 1.4f);
    return s;
}

Samples DragLoop(int v) {
    auto rng = Rng(43, v);
    const float len = 1.f;
    const float base = v == 0 ? 100.f : 120.f;  // whole cycles in one second
    Samples s = Oscillator(Wave::Saw, base, len);
    // All three pitches must make whole cycles in the one-second loop: 100, 150 and 50 Hz, or 120,
    // 180 and 60 Hz. An odd base would leave half a cycle at the seam.
    MixInto(s, Oscillator(Wave::Square, base * 1.5f, len), 0.3f, 0);
    MixInto(s, Oscillator(Wave::Sine, base * 0.5f, len), 0.5f, 0);
    Filtered(s, Filter::LowPass, 1100.f, 1.2f, true);
    Tremolo(s, 8.f, 0.3f);
    // Added after the low-pass, which would swallow their 3000 Hz band. They may start anywhere,
    // so they wrap: one at 0.98 s plays its last 10 ms at the start of the loop.
    for (int i = 0; i < 6; ++i)  // crackles of the field
        MixInto(s, Burst(rng, 0.03f, Filter::BandPass, 3000.f, 2.f, 0.0003f, 0.003f), 0.25f,
                rng.Range(0.f, len), true);
    return s;
}

Samples BeamLoop(int v) {
    auto rng = Rng(44, v);
    const float len = 1.f;
    // Whole numbers of hertz, as the loop lasts one second; the 3 Hz detune below keeps to that
    // too.
    const float f = v == 0 ? 440.f : 523.f;
    Samples s = Oscillator(Wave::Saw, f, len);
    MixInto(s, Oscillator(Wave::Saw, f + 3.f, len), 0.8f, 0);  // beats three times a second
    Filtered(s, Filter::BandPass, 2000.f, 1.f, true);
    Normalize(s, 1.f);
    Samples fizz = LoopNoise(rng, len, Filter::HighPass, 4000.f, 0.7f);
    Tremolo(fizz, 30.f, 0.8f);
    MixInto(s, fizz, 0.3f, 0);
    return s;
}

Samples NextbotChase(int v) {
    auto rng = Rng(45, v);
    const float len = 2.f;
    // v indexes these tables unchecked, so it must stay within 0 to 2; the clip count in kRecipes
    // has to match their size.
    static constexpr std::array<float, 3> kSiren{600.f, 450.f, 800.f};
    static constexpr std::array<float, 3> kWobble{2.f, 3.f, 1.5f};  // whole cycles in 2 s
    static constexpr std::array<float, 3> kDrone{55.f, 49.f, 61.5f};
    Samples s(Frames(len), 0.f);
    // A wailing siren: a sine whose pitch swings round kSiren.
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The inner sine pushes the phase, so the pitch swings by 12 times the wobble rate:
        // variant 0 moves 24 Hz either way, between 576 and 624 Hz, and variant 1 moves 36 Hz
        // around 450.
        const double t = static_cast<double>(i) / kRate;
        s[i] = static_cast<float>(
            0.5 * std::sin(kTwoPi * kSiren[v] * t + 12.0 * std::sin(kTwoPi * kWobble[v] * t)));
    }
    Samples drone = Oscillator(Wave::Square, kDrone[v], len);
    // Half a hertz of detune makes one slow beat in the two-second loop.
    MixInto(drone, Oscillator(Wave::Square, kDrone[v] + 0.5f, len), 1.f, 0);
    MixInto(drone, Oscillator(Wave::Saw, kDrone[v] * 1.5f, len), 0.6f, 0);
    Filtered(drone, Filter::LowPass, 600.f, 1.3f, true);
    Normalize(drone, 1.f);
    MixInto(s, drone, 0.6f, 0);
    Samples breath = LoopNoise(rng, len, Filter::BandPass, 420.f, 1.5f);
    Tremolo(breath, 1.f, 0.9f);
    MixInto(s, breath, 0.35f, 0);
    Saturate(s, 1.6f);
    return s;
}

// The peak goes into the rendered clip, while volume and pitch spread only shape its catalogue
// variations: a spread of 0.04 adds the first clip at pitch 1.04 and the second at 0.96, and 0
// adds none. The loop flag belongs on functions that render round the ring. A clip count must not
// exceed the variants its function can handle.
constexpr SoundRecipe kRecipes[] = {
    // name, clips, make, level (peak in the game's mix), volume, pitch spread, loop
    {names::kTap, 3, Tap, 0.24f, 1.f, 0.04f, false},
    {names::kError, 3, Error, 0.28f, 1.f, 0.f, false},
    {names::kNextbotKill, 3, NextbotKill, 0.35f, 1.f, 0.05f, false},
    {names::kDeath, 2, DeathSound, 0.39f, 1.f, 0.03f, false},
    {names::kTeleportIn, 3, TeleportIn, 0.32f, 1.f, 0.04f, false},
    {names::kFirePistol, 3, FirePistol, 0.32f, 1.f, 0.04f, false},
    {names::kFireRifle, 3, FireRifle, 0.35f, 1.f, 0.03f, false},
    {names::kFireShotgun, 3, FireShotgun, 0.39f, 1.f, 0.03f, false},
    {names::kFireRocket, 2, FireRocket, 0.35f, 1.f, 0.04f, false},
    {names::kFireTool, 3, FireTool, 0.28f, 1.f, 0.05f, false},
    {names::kShipFire, 3, ShipFire, 0.24f, 1.f, 0.05f, false},
    {names::kFireEmpty, 2, FireEmpty, 0.32f, 1.f, 0.05f, false},
    {names::kReload, 2, Reload, 0.28f, 1.f, 0.03f, false},
    {names::kReloadEmpty, 2, ReloadEmpty, 0.28f, 1.f, 0.03f, false},
    {names::kReloadOpen, 2, ReloadOpen, 0.3f, 1.f, 0.04f, false},
    {names::kReloadInsert, 3, ReloadInsert, 0.24f, 1.f, 0.04f, false},
    {names::kReloadClose, 2, ReloadClose, 0.24f, 1.f, 0.04f, false},
    {names::kHolster, 2, Holster, 0.3f, 1.f, 0.05f, false},
    {names::kUnholster, 2, Unholster, 0.28f, 1.f, 0.05f, false},
    {names::kBoltAction, 2, BoltAction, 0.28f, 1.f, 0.03f, false},
    {names::kMeleeKnife, 3, MeleeKnife, 0.24f, 1.f, 0.06f, false},
    {names::kGrenadeThrow, 2, GrenadeThrow, 0.28f, 1.f, 0.05f, false},
    {names::kLaserToggle, 2, LaserToggle, 0.26f, 1.f, 0.05f, false},
    {names::kExplosion, 3, Explosion, 0.42f, 1.f, 0.05f, false},
    {names::kFootstepWalk, 3, FootstepWalk, 0.17f, 1.f, 0.f, true},
    {names::kFootstepRun, 3, FootstepRun, 0.21f, 1.f, 0.f, true},
    {names::kJetpack, 2, Jetpack, 0.24f, 1.f, 0.f, true},
    {names::kSpawnPlace, 3, SpawnPlace, 0.28f, 1.f, 0.04f, false},
    {names::kDragLoop, 2, DragLoop, 0.21f, 1.f, 0.f, true},
    {names::kBeamLoop, 2, BeamLoop, 0.21f, 1.f, 0.f, true},
    {names::kNextbotChase, 3, NextbotChase, 0.28f, 1.f, 0.f, true},
    {names::kHuntChase, kHuntChaseClips, HuntChase, 0.26f, 1.f, 0.f, true},
    {names::kNpcAttack, 3, NpcAttack, 0.32f, 1.f, 0.05f, false},
    {names::kAllyAttack, 2, AllyAttack, 0.28f, 1.f, 0.05f, false},
    {names::kPickup, 3, Pickup, 0.28f, 1.f, 0.f, false},
    {names::kTutorialStep, 2, TutorialStep, 0.28f, 1.f, 0.f, false},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run and callers may keep
// references to its rows.
std::span<const SoundRecipe> GameSoundRecipes() {
    return kRecipes;
}

// Stands in for voice recordings that cannot be read. It plays a rising major triad whose root
// climbs two semitones a level: level 1 gives notes 64, 68 and 71, and level 5 starts at 72.
// Levels outside 1 to 5 are clamped, and any variant but 0 sits five semitones higher.
Samples KillFanfare(int level, int variant) {
    Samples s = Silence(0.7f);
    const float root = 62.f + 2.f * std::clamp(level, 1, 5) + (variant ? 5.f : 0.f);
    static constexpr std::array<float, 3> kSteps{0.f, 4.f, 7.f};
    for (int n = 0; n < 3; ++n) {
        // The last note is held longer as the finish: it starts at 0.22 s and ends at 0.67 s, just
        // inside the 0.7 s clip, so lengthening it means lengthening the silence too.
        Samples note = Supersaw(NoteHz(root + kSteps[n]), n == 2 ? 0.45f : 0.2f, 3, 12.f);
        Filtered(note, Filter::LowPass, 3000.f, 0.9f);
        Envelope(note, {0.01f, 0.05f, 0.7f, 0.1f}, n == 2 ? 0.3f : 0.08f);
        MixInto(s, note, 1.f, 0.11f * n);
    }
    Echo(s, 0.09f, 0.3f, 0.3f);
    Fade(s, 0, 0.05f);
    return s;
}

}  // namespace content::sound
