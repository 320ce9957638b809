#!/usr/bin/env python3
"""Writes the game's placeholder sound clips (mono, 22050 Hz, 16-bit WAV) into content/sounds/.

    python3 tools/synth_sounds.py            write every clip
    python3 tools/synth_sounds.py --check    exit 1 if a committed clip differs from what would be written
    python3 tools/synth_sounds.py --out DIR  write somewhere else

The output is deterministic (a fixed-seed noise generator), so the committed files can be checked.
"""
import argparse
import io
import math
import os
import struct
import sys
import wave

RATE = 22050
MAX_SECONDS = 1.0
MAX_TOTAL_BYTES = 1 << 20


class Noise:
    """Small linear congruential generator: the same samples on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def frames(seconds):
    return int(RATE * seconds)


def envelope(i, n, attack=0.01, release=0.3):
    """Linear attack, exponential-ish release over the last `release` fraction."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    tail = int(n * release)
    r = 1.0 if i < n - tail else max(0.0, (n - i) / max(1, tail)) ** 2
    return a * r


def tone(freq, seconds, volume=0.5, shape="sine", attack=0.005, release=0.5, sweep=0.0):
    """A tone whose frequency moves linearly by `sweep` Hz over its length."""
    n = frames(seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = freq + sweep * i / n
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
            s *= 0.5
        elif shape == "triangle":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:
            s = math.sin(phase)
        out.append(s * volume * envelope(i, n, attack, release))
    return out


def noise(seconds, volume=0.5, seed=1, smooth=0.0, attack=0.002, release=0.8):
    """Noise through a one-pole low-pass (smooth 0 = white, near 1 = dull rumble)."""
    n = frames(seconds)
    gen, out, last = Noise(seed), [], 0.0
    for i in range(n):
        last = last * smooth + gen.next() * (1 - smooth)
        out.append(last * volume * envelope(i, n, attack, release))
    return out


def loop_noise(seconds, volume, seed, smooth, wobble_hz=0.0):
    """Steady noise for looping clips: no envelope, a slow tremolo that repeats whole in the clip."""
    n = frames(seconds)
    gen, out, last = Noise(seed), [], 0.0
    for i in range(n):
        last = last * smooth + gen.next() * (1 - smooth)
        w = 1.0 if wobble_hz == 0 else 0.75 + 0.25 * math.sin(2 * math.pi * wobble_hz * i / RATE)
        out.append(last * volume * w)
    return crossfade_ends(out)


def loop_tone(freqs, seconds, volume):
    """A steady chord whose partials complete whole cycles in the clip, so it loops cleanly."""
    n = frames(seconds)
    cycles = [max(1, round(f * seconds)) for f in freqs]
    out = []
    for i in range(n):
        s = sum(math.sin(2 * math.pi * c * i / n) for c in cycles) / len(cycles)
        out.append(s * volume)
    return out


def crossfade_ends(samples, seconds=0.05):
    """Blends the clip's end into its start so a loop has no click."""
    k = min(frames(seconds), len(samples) // 2)
    head = samples[:k]
    body = samples[k:]
    for i in range(k):
        t = i / k
        body[len(body) - k + i] = body[len(body) - k + i] * (1 - t) + head[i] * t
    return body


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seq(*parts, gap=0.0):
    out = []
    for p in parts:
        out.extend(p)
        out.extend([0.0] * frames(gap))
    return out


def arpeggio(notes, step, volume=0.35, shape="triangle"):
    return seq(*[tone(f, step, volume, shape, release=0.6) for f in notes])


# Every clip the sound managers name, as name -> samples.
def clips():
    c = {}
    # World one-shots (gameplay sounds).
    c["stickman_step_0"] = noise(0.08, 0.35, seed=11, smooth=0.85)
    c["stickman_step_1"] = noise(0.08, 0.35, seed=12, smooth=0.8)
    c["hitting_ground_0"] = mix(noise(0.14, 0.5, seed=21, smooth=0.6), tone(140, 0.14, 0.3, sweep=-60))
    c["hitting_ground_1"] = mix(noise(0.14, 0.5, seed=22, smooth=0.65), tone(120, 0.14, 0.3, sweep=-50))
    c["falling_ground_0"] = noise(0.3, 0.5, seed=31, smooth=0.92)
    c["falling_ground_1"] = noise(0.3, 0.5, seed=32, smooth=0.9)
    c["hitting_chest"] = mix(tone(330, 0.18, 0.35, "square", sweep=-80), noise(0.05, 0.3, seed=41))
    c["hitting_box"] = mix(tone(180, 0.15, 0.4, "triangle", sweep=-60), noise(0.06, 0.3, seed=42, smooth=0.5))
    c["getting_new_weapon"] = arpeggio([523, 659, 784, 1047], 0.09)
    c["idle_income_open"] = arpeggio([392, 494, 587, 784], 0.1)
    c["idle_income_take_oil"] = tone(300, 0.2, 0.35, sweep=200)
    c["getting_gems"] = mix(tone(1568, 0.15, 0.25), tone(2093, 0.15, 0.15))
    c["installation_pump"] = seq(tone(200, 0.1, 0.4, "square"), tone(260, 0.15, 0.4, "square"))
    c["oil_pool_empty"] = tone(400, 0.35, 0.35, "triangle", sweep=-250)
    c["chest_item_falling"] = tone(900, 0.2, 0.25, sweep=-500)
    c["chest_item_take_up"] = tone(600, 0.15, 0.3, "triangle", sweep=600)
    c["money_falling"] = mix(tone(2637, 0.1, 0.15), noise(0.05, 0.1, seed=51))
    c["money_take_up"] = seq(tone(1319, 0.06, 0.25, "square"), tone(1760, 0.1, 0.25, "square"))
    c["gem_selling"] = tone(1175, 0.12, 0.3, "triangle", sweep=300)
    c["oil_selling"] = tone(220, 0.15, 0.35, sweep=120)
    # Interface sounds.
    c["click_default_buy_button"] = tone(880, 0.07, 0.35, "square")
    c["click_disable_buy_button"] = tone(160, 0.12, 0.35, "square")
    c["click_okay_settings_button"] = seq(tone(660, 0.05, 0.3, "triangle"), tone(990, 0.07, 0.3, "triangle"))
    c["click_close_panel"] = tone(700, 0.08, 0.3, "triangle", sweep=-300)
    c["click_use_teleport"] = tone(300, 0.4, 0.3, sweep=1200)
    c["click_busters_button"] = arpeggio([659, 880, 1319], 0.06)
    c["click_disable_teleport_or_busters"] = seq(tone(200, 0.08, 0.3, "square"), tone(150, 0.1, 0.3, "square"))
    c["level_complete"] = arpeggio([523, 659, 784, 1047, 1319], 0.12, 0.35)
    c["click_start_swim"] = tone(262, 0.5, 0.3, "triangle", sweep=130)
    # Looping world sounds.
    c["idle_income"] = mix(loop_tone([110, 165], 0.8, 0.12), loop_noise(0.8, 0.05, 61, 0.9))
    c["environment_base_0"] = loop_noise(0.9, 0.18, 71, 0.97, wobble_hz=1.25)
    c["environment_base_1"] = loop_noise(0.9, 0.16, 72, 0.98, wobble_hz=2.5)
    c["environment_mine"] = mix(loop_tone([55, 82], 0.8, 0.12), loop_noise(0.8, 0.06, 73, 0.95))
    c["enter_teleport_to_secret"] = mix(tone(200, 0.6, 0.25, sweep=900), tone(300, 0.6, 0.15, sweep=1200))
    c["swim_board"] = loop_noise(0.9, 0.22, 81, 0.93, wobble_hz=1.25)
    c["stair_enter"] = loop_noise(0.5, 0.2, 82, 0.7, wobble_hz=4.0)
    c["lift_enter"] = mix(loop_tone([90, 180], 0.8, 0.15), loop_noise(0.8, 0.05, 83, 0.8))
    c["oil_take_up"] = loop_noise(0.6, 0.2, 84, 0.96, wobble_hz=5.0)
    return c


def encode(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        pcm = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        w.writeframes(pcm)
    return buf.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "sounds"))
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    args = parser.parse_args()

    encoded = {name: encode(s) for name, s in clips().items()}
    total = 0
    for name, data in encoded.items():
        seconds = (len(data) - 44) / 2 / RATE
        if seconds >= MAX_SECONDS:
            sys.exit(f"{name}: {seconds:.2f} s is too long")
        total += len(data)
    if total >= MAX_TOTAL_BYTES:
        sys.exit(f"clips total {total} bytes, over the budget")

    if args.check:
        stale = []
        for name, data in encoded.items():
            path = os.path.join(args.out, name + ".wav")
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(name)
            except OSError:
                stale.append(name)
        if stale:
            print("out of date: " + ", ".join(stale), file=sys.stderr)
            return 1
        return 0

    os.makedirs(args.out, exist_ok=True)
    for name, data in encoded.items():
        with open(os.path.join(args.out, name + ".wav"), "wb") as f:
            f.write(data)
    print(f"{len(encoded)} clips, {total} bytes in {os.path.normpath(args.out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
