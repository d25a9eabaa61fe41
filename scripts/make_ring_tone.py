#!/usr/bin/env python3
"""Writes ui/data/sound_cs.wav, the ring of incoming customer-service calls.

A PCM WAV file, mono, 8-bit, 2,705 samples per second, 7,350 samples (about
2.7 s): two short trills of two mixed tones, then a pause, so that the sound
loops as a ring. Run from anywhere; the output path is fixed.
"""
import math
import os
import wave

RATE = 2705
SAMPLES = 7350
TONES = (660.0, 880.0)
# (start, end) of each trill in seconds; silence elsewhere.
BURSTS = ((0.0, 0.45), (0.6, 1.05))
FADE = 0.02  # seconds of fade in and out, against clicks


def level(t):
    for start, end in BURSTS:
        if start <= t < end:
            return min(1.0, (t - start) / FADE, (end - t) / FADE)
    return 0.0


def sample(i):
    t = i / RATE
    # Alternate the two tones 20 times a second for the trill.
    tone = TONES[int(t * 20) % 2]
    value = 0.6 * level(t) * math.sin(2 * math.pi * tone * t)
    return max(0, min(255, int(round(128 + 127 * value))))


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "data", "sound_cs.wav")
    with wave.open(os.path.normpath(out), "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(1)
        wav.setframerate(RATE)
        wav.writeframes(bytes(sample(i) for i in range(SAMPLES)))


if __name__ == "__main__":
    main()
