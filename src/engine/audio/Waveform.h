#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::audio {

// The oscillator shapes of the chip synthesiser.
enum class Wave { Square, Triangle, Sawtooth, Sine, Noise };

// The wave named "square", "triangle", "sawtooth", "sine" or "noise"; nullopt otherwise.
std::optional<Wave> waveNamed(std::string_view name);

// A small deterministic noise source (xorshift), so renders never depend on a global generator.
class NoiseSource {
public:
    // `seed` 0 is replaced by a fixed non-zero seed.
    explicit NoiseSource(std::uint32_t seed = 1) : state_(seed ? seed : 0x9e3779b9u) {}
    // The next value in -1..1.
    float next();

private:
    std::uint32_t state_;
};

// One oscillator: phase in cycles, advanced by frequency / sample rate. Noise holds a random
// value that changes 16 times per cycle, so its pitch still shapes its colour.
class Oscillator {
public:
    Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), noise_(seed) {}
    // The next sample in -1..1 at `frequency` Hz; `duty` (0..1) is the square wave's high part.
    float next(double frequency, float duty, double sampleRate);
    // Starts the cycle again (used when a note or a repeat begins).
    void resetPhase() { phase_ = 0.0; }

private:
    Wave wave_;
    NoiseSource noise_;
    double phase_ = 0.0;
    double noisePhase_ = 0.0;
    float noiseValue_ = 0.0f;
};

// Sample rate of every rendered clip, Hz.
inline constexpr int kSampleRate = 44100;

} // namespace engine::audio
