#!/usr/bin/env python3
"""Synthesises the game's music and effects into assets/Sounds, the same on every run.

A sound is a list of samples at RATE. Times are seconds, frequencies are hertz and pitches are
MIDI note numbers. Every tune is in D major, so that the jingles sit well on the music.
"""

import argparse
import functools
import itertools
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
TAU = 2 * math.pi
PEAK_LIMIT_DB = -2.0

# Building blocks


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return [i / RATE for i in range(count(seconds))]


def pitch(name):
    """The MIDI number of a note name such as 'F#4'."""
    return "C.D.EF.G.A.B".index(name[0]) + ("#" in name) + 12 * (int(name[-1]) + 1)


def pitches(names):
    return [pitch(name) for name in names.split()]


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def fade(sound, attack, release):
    """Eases both ends to silence."""
    last = len(sound) - 1
    ramps = (min(1, i / count(attack), (last - i) / count(release)) for i in range(len(sound)))
    return [sample * ramp * ramp * (3 - 2 * ramp) for sample, ramp in zip(sound, ramps)]


def noise(seconds, seed):
    generator = random.Random(seed)
    return [2 * generator.random() - 1 for _ in range(count(seconds))]


def low_pass(sound, cutoff):
    step = 1 - math.exp(-TAU * cutoff / RATE)
    return list(itertools.accumulate(sound, lambda held, x: held + step * (x - held), initial=0))[1:]


def band_pass(sound, centre_at, resonance):
    """A state-variable filter whose centre frequency is a function of time."""
    band_state = low_state = 0
    result = []
    for i, sample in enumerate(sound):
        gain = math.tan(math.pi * centre_at(i / RATE) / RATE)
        band = (band_state + gain * (sample - low_state)) / (1 + gain * (gain + 1 / resonance))
        band_state = 2 * band - band_state
        low_state += 2 * gain * band
        result.append(band)
    return result


def shaped(sound, level_at):
    return [sample * level_at(i / RATE) for i, sample in enumerate(sound)]


def echoes(sound, delay, feedback):
    """A comb filter whose repeats grow duller, as they do in a room."""
    line = [0.0] * delay
    dulled = 0
    result = []
    for i, sample in enumerate(sound):
        delayed = line[i % delay]
        dulled += 0.6 * (delayed - dulled)
        line[i % delay] = sample + feedback * dulled
        result.append(delayed)
    return result


def diffuse(sound, delay):
    """An all-pass filter: smears separate echoes into a wash."""
    line = [0.0] * delay
    result = []
    for i, sample in enumerate(sound):
        delayed = line[i % delay]
        line[i % delay] = sample + 0.6 * delayed
        result.append(delayed - 0.6 * line[i % delay])
    return result


def reverberate(sound, amount, feedback):
    combs = [echoes(sound, delay, feedback) for delay in (601, 683, 761, 857, 947, 1049)]
    wet = diffuse(diffuse([sum(taps) / len(taps) for taps in zip(*combs)], 223), 79)
    return [dry + amount * tail for dry, tail in zip(sound, wet)]


class Track:
    """A timeline that sounds are mixed onto. It grows to hold whatever rings past its end."""

    def __init__(self, seconds):
        self.length = count(seconds)
        self.samples = [0.0] * self.length

    def add(self, sound, at=0.0, gain=1.0):
        start = count(at)
        self.samples += [0.0] * (start + len(sound) - len(self.samples))
        for i, sample in enumerate(sound, start):
            self.samples[i] += gain * sample

    def strum(self, instrument, notes, at, gap, gain):
        for i, note in enumerate(notes):
            self.add(instrument(note), at + i * gap, gain)

    def once(self, reverb=0.0):
        """The mix, dying away by the end of the track."""
        mix = reverberate(self.samples[: self.length], reverb, 0.76)
        return fade(mix, 0.001, 0.3 * self.length / RATE)

    def looped(self, reverb=0.0):
        """The mix with its tails wrapped round to the start, so that it repeats without a seam."""
        mix = reverberate(self.samples + [0.0] * count(3), reverb, 0.84)
        return [sum(mix[i :: self.length]) for i in range(self.length)]


# Instruments


def struck(note, seconds, attack, partials):
    """A sum of decaying partials, each (frequency ratio, level, decay time)."""
    base = hertz(note)
    audible = [partial for partial in partials if partial[0] * base < 0.45 * RATE]
    sound = [
        sum(level * math.exp(-t / decay) * math.sin(TAU * ratio * base * t) for ratio, level, decay in audible)
        for t in times(seconds)
    ]
    return fade(sound, attack, seconds / 3)


@functools.cache
def marimba(note):
    return struck(note, 1.5, 0.003, [(1, 1, 0.42), (2, 0.12, 0.25), (4, 0.28, 0.07), (9.9, 0.06, 0.02)])


@functools.cache
def bell(note):
    return struck(note, 1.8, 0.002, [(1, 1, 0.6), (2, 0.25, 0.35), (3, 0.1, 0.2), (5.4, 0.08, 0.07)])


@functools.cache
def guitar(note):
    # A string plucked a fifth of the way along, whose high partials die first.
    partials = [(k, math.sin(k * math.pi / 5) / k**1.25, 0.6 / k**0.75) for k in range(1, 12)]
    return struck(note, 1.5, 0.004, partials)


@functools.cache
def bass(note):
    # The overtones carry the line on a phone's speaker, which cannot play the fundamental.
    return struck(note, 1.1, 0.012, [(1, 1, 0.6), (2, 0.55, 0.4), (3, 0.25, 0.25), (4, 0.1, 0.15)])


def blown(note, seconds, harmonics):
    """A held tone whose vibrato sets in as the note goes on."""
    sound = []
    for t in times(seconds):
        phase = TAU * hertz(note) * (t + 0.00014 * min(1, t / 0.6) * math.sin(TAU * 5 * t))
        tone = sum(level * math.sin(k * phase) for k, level in enumerate(harmonics, 1))
        sound.append(tone * math.exp(-0.45 * t))
    return sound


def flute(note, seconds):
    return fade(blown(note, seconds + 0.08, (1, 0.22, 0.1, 0.03)), 0.06, 0.16)


def horn(note, seconds):
    return fade(blown(note, seconds + 0.04, (1, 0.7, 0.45, 0.26, 0.13, 0.06)), 0.02, 0.02 + seconds / 2)


@functools.cache
def pad(note, seconds):
    step = TAU * hertz(note)
    voices = ((1, 1), (1.003, 0.4), (1.997, 0.2))
    sound = [sum(level * math.sin(ratio * step * t) for ratio, level in voices) for t in times(seconds)]
    return fade(sound, 0.7, 0.8)


def shaker(seed):
    hiss = band_pass(noise(0.1, seed), lambda t: 6000, 1.5)
    return fade(shaped(hiss, lambda t: math.exp(-t / 0.03)), 0.012, 0.03)


def surf(seconds, seed):
    """One wave rolling in and draining away."""
    return fade(low_pass(low_pass(noise(seconds, seed), 1100), 2200), 0.35 * seconds, 0.65 * seconds)


def bubble(frequency, seconds):
    """A drop of water: a short tone that rises as it fades."""
    tone = [math.sin(TAU * frequency * t * (1 + 0.7 * t / seconds)) for t in times(seconds)]
    return fade(shaped(tone, lambda t: math.exp(-4 * t / seconds)), 0.002, seconds / 3)


# The music

BEAT = 60 / 96
BAR = 4 * BEAT

# Each chord is two bass notes and four guitar strings.
CHORDS = {
    "Dmaj7": "D2 A2 F#3 A3 C#4 F#4",
    "D6": "D2 A2 F#3 A3 B3 D4",
    "Em7": "E2 B2 G3 B3 D4 E4",
    "F#m7": "F#2 C#3 F#3 A3 C#4 E4",
    "Gmaj7": "G2 D3 G3 B3 D4 F#4",
    "Gm6": "G2 D3 G3 A#3 D4 E4",
    "A7": "A2 E2 G3 A3 C#4 E4",
    "Bm7": "B2 F#2 F#3 A3 B3 D4",
}

# Each bar is a chord and its melody, written note:beats with '-' for a rest.
VERSE = [
    ("Dmaj7", "F#5:1.5 E5:.5 F#5:.5 A5:1.5"),
    ("Bm7", "F#5:1 D5:.5 B4:1.5 -:.5 D5:.5"),
    ("Em7", "E5:1.5 D5:.5 E5:.5 G5:1 F#5:.5"),
    ("A7", "E5:2.5 A4:.5 C#5:.5 E5:.5"),
    ("Dmaj7", "F#5:1.5 E5:.5 F#5:.5 A5:1.5"),
    ("Gmaj7", "B5:1 A5:.5 F#5:1.5 D5:1"),
    ("A7", "E5:1 G5:.5 E5:1 C#5:.5 A4:1"),
    ("D6", "D5:4"),
]
BRIDGE = [
    ("Gmaj7", "B4:1 D5:.5 F#5:2 G5:.5"),
    ("A7", "A5:1.5 G5:.5 E5:2"),
    ("F#m7", "A4:1 C#5:.5 E5:2 F#5:.5"),
    ("Bm7", "A5:1.5 F#5:.5 D5:2"),
    ("Em7", "G5:1.5 F#5:.5 E5:1 B4:1"),
    ("Gm6", "D5:1.5 E5:.5 D5:1 A#4:1"),
    ("D6", "A4:1 D5:.5 F#5:2.5"),
    ("A7", "E5:2 -:1 C#5:.5 E5:.5"),
]


def phrase(text, start, beat):
    """Yields (pitch, start, duration) for each note of a written melody."""
    for word in text.split():
        name, beats = word.split(":")
        duration = float(beats) * beat
        if name != "-":
            yield pitch(name), start, duration
        start += duration


def accompany(track, chord, start):
    """One bar of bass, picked guitar, pad and shaker in a lazy bossa rhythm."""
    root, fifth, *strings = pitches(CHORDS[chord])
    for beat, note, gain in ((0, root, 0.3), (1.5, root, 0.14), (2, fifth, 0.24)):
        track.add(bass(note), start + beat * BEAT, gain)
    track.strum(guitar, strings, start, 0.018, 0.15)
    track.strum(guitar, strings[1:], start + 1.5 * BEAT, 0.012, 0.13)
    for beat, string in ((1, 0), (2.5, 1), (3, 3), (3.5, 2)):
        track.add(guitar(strings[string]), start + beat * BEAT, 0.18)
    for note in strings[1:]:
        track.add(pad(note, BAR + 0.6), start, 0.022)
    for eighth in range(8):
        track.add(shaker(eighth), start + eighth * BEAT / 2, 0.09 if eighth % 2 else 0.045)


def music():
    bars = VERSE + BRIDGE
    track = Track(len(bars) * BAR)
    for index, (chord, melody) in enumerate(bars):
        start = index * BAR
        accompany(track, chord, start)
        for note, at, duration in phrase(melody, start, BEAT):
            if index < len(VERSE):
                track.add(marimba(note), at, 0.36)
            else:
                track.add(flute(note, duration), at, 0.2)
        if index % 4 == 3:
            chimes = [note + 24 for note in pitches(CHORDS[chord])[3:]]
            track.strum(bell, chimes, start + 1.5 * BEAT, BEAT / 2, 0.05)
        if index % 3 == 0:
            track.add(surf(8, index), start, 0.09)
    return track.looped(reverb=0.45)


# The effects


def cast():
    track = Track(0.6)
    for seed, (lowest, sweep, resonance, gain) in enumerate(((350, 1900, 3.5, 1), (900, 3200, 2, 0.25))):
        air = band_pass(noise(0.6, seed), lambda t: lowest + sweep * math.exp(-(((t - 0.17) / 0.12) ** 2)), resonance)
        track.add(shaped(air, lambda t: (t / 0.15) ** 3 * math.exp(3 - t / 0.05)), gain=gain)
    return track.once()


def splash():
    track = Track(0.9)
    track.add(bubble(190, 0.16), gain=0.7)
    spray = band_pass(noise(0.9, 3), lambda t: 1100 + 2000 * math.exp(-t / 0.2), 0.9)
    track.add(shaped(spray, lambda t: min(1, t / 0.025) * math.exp(-t / 0.17)), 0.01, 1.2)
    generator = random.Random(4)
    for drop in range(22):
        at = 0.06 + 0.026 * (drop + generator.random())
        track.add(bubble(450 + 1300 * generator.random(), 0.06), at, 0.3 * math.exp(-at / 0.35))
    return track.once(reverb=0.2)


def reel():
    seconds, teeth = 0.8, 20
    track = Track(seconds)
    for tooth in range(teeth):
        # The hand presses harder on one side of each turn of the crank.
        effort = math.sin(2 * TAU * tooth / teeth)
        click = struck(88 + 0.5 * effort, 0.03, 0.0004, [(0.4, 0.6, 0.007), (1, 1, 0.005), (2.3, 0.5, 0.003)])
        rasp = shaped(band_pass(noise(0.03, tooth), lambda t: 2600, 1.2), lambda t: math.exp(-t / 0.006))
        at = (tooth + 0.1) * seconds / teeth
        gain = (0.8 + 0.15 * effort) * (0.75 if tooth % 2 else 1)
        track.add(click, at, gain)
        track.add(fade(rasp, 0.0004, 0.01), at, 0.7 * gain)
    return track.looped(reverb=0.15)


def popup_open():
    track = Track(0.45)
    track.add(bubble(330, 0.1))
    track.strum(marimba, pitches("A5 D6"), 0.045, 0.06, 0.4)
    return track.once(reverb=0.2)


def catch():
    track = Track(1.5)
    track.strum(marimba, pitches("A4 D5 F#5 A5"), 0, 0.085, 0.7)
    track.strum(marimba, pitches("F#5 A5 D6"), 0.42, 0.008, 0.45)
    track.strum(guitar, pitches("D3 A3 D4 F#4"), 0.42, 0.012, 0.35)
    track.strum(bell, pitches("D6 F#6 A6"), 0.42, 0.09, 0.18)
    return track.once(reverb=0.4)


def quest_complete():
    track = Track(2.4)
    voices = (
        ("A4:1 D5:1 F#5:1 G5:2 E5:1 G5:1 F#5:1 A5:9", 0.3),
        ("F#4:1 A4:1 D5:1 D5:2 B4:1 C#5:1 C#5:1 F#5:9", 0.18),
        ("D4:3 G3:3 A3:2 D4:9", 0.2),
    )
    for melody, gain in voices:
        for note, at, duration in phrase(melody, 0, 0.115):
            track.add(horn(note, duration), at, gain)
    track.add(bass(pitch("D3")), 0.92, 0.3)
    track.strum(bell, pitches("D6 F#6 A6 D7"), 0.92, 0.08, 0.14)
    return track.once(reverb=0.5)


def new_location():
    track = Track(2.6)
    track.add(surf(2.2, 5), gain=0.35)
    track.strum(guitar, pitches("G3 B3 D4 F#4 A4 B4 C#5 E5"), 0, 0.07, 0.5)
    for note, at, duration in phrase("A5:1 B5:1 D6:6", 0.56, 0.17):
        track.add(flute(note, duration), at, 0.25)
    track.strum(guitar, pitches("D3 A3 F#4 A4"), 0.9, 0.02, 0.4)
    track.strum(bell, pitches("F#5 A5 E6 F#6 A6"), 0.9, 0.11, 0.16)
    return track.once(reverb=0.6)


# Output

# Each sound with the level of its loudest fifth of a second, in decibels below full scale.
# The two loops play for a long time, so they lie beneath the rest.
SOUNDS = {
    "Music": (music, -20),
    "Reel": (reel, -22),
    "Cast": (cast, -17),
    "Splash": (splash, -17),
    "PopupOpen": (popup_open, -17),
    "Catch": (catch, -15),
    "QuestComplete": (quest_complete, -15),
    "NewLocation": (new_location, -15),
}


def levelled(sound, decibels):
    window = count(0.2)
    energy = list(itertools.accumulate((sample * sample for sample in sound), initial=0))
    loudest = math.sqrt(max(after - before for before, after in zip(energy, energy[window:])) / window)
    gain = min(10 ** (decibels / 20) / loudest, 10 ** (PEAK_LIMIT_DB / 20) / max(map(abs, sound)))
    return [gain * sample for sample in sound]


def write(path, sound):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(32767 * sample) for sample in sound)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_folder = Path(__file__).resolve().parent.parent / "assets" / "Sounds"
    parser.add_argument("folder", nargs="?", type=Path, default=default_folder, help="where to write the files")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, (make, decibels) in SOUNDS.items():
        sound = levelled(make(), decibels)
        write(folder / f"{name}.wav", sound)
        print(f"{name}.wav: {len(sound) / RATE:.2f} s")


if __name__ == "__main__":
    main()
