#!/usr/bin/env python3
"""Generates the game's sounds (16-bit mono PCM WAV, 22050 Hz) into assets/sounds/.

  beep.wav     short interface blip
  tn1.wav      title march (about 10 s)
  gun.wav      bursts of gunfire
  explode.wav  an explosion

Only the Python standard library is used; every random source has a fixed seed,
so running the script again gives byte-identical files.

Run:  python3 assets/tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUTDIR = os.path.join(os.path.dirname(HERE), "sounds")
TWO_PI = 2.0 * math.pi


def write_wav(name, samples, peak_db=-3.0):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = (10 ** (peak_db / 20.0)) / peak
    frames = bytearray()
    for s in samples:
        v = int(round(s * gain * 32767))
        v = max(-32767, min(32767, v))
        frames += struct.pack("<h", v)
    os.makedirs(OUTDIR, exist_ok=True)
    path = os.path.join(OUTDIR, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    print("wrote %s  %.3f s" % (path, len(samples) / RATE))


def lowpass(x, cutoff):
    """One-pole low-pass filter; cutoff may be a number or a per-sample function."""
    out = [0.0] * len(x)
    y = 0.0
    const = not callable(cutoff)
    if const:
        a = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
    for i, v in enumerate(x):
        if not const:
            a = 1.0 - math.exp(-TWO_PI * cutoff(i) / RATE)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def midi_freq(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


# ------------------------------------------------------------------ beep
def make_beep():
    n = int(0.15 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        f = 1500.0 * math.exp(-t * 6.0) + 700.0
        env = min(1.0, t / 0.002) * math.exp(-t / 0.035)
        ph = TWO_PI * (700.0 * t + 1500.0 / 6.0 * (1 - math.exp(-t * 6.0)))
        out.append(env * (math.sin(ph) + 0.25 * math.sin(2 * ph)))
    # fade the very end to silence
    for i in range(200):
        out[-1 - i] *= i / 200.0
    write_wav("beep.wav", out, -4.0)


# ------------------------------------------------------------------ title march
def add_note(buf, start, dur, freq, amp, voice):
    """Render one note into buf (list of floats)."""
    i0 = int(start * RATE)
    rel = 0.08 if voice != "bass" else 0.06
    n = int((dur + rel) * RATE)
    for k in range(n):
        i = i0 + k
        if i >= len(buf):
            break
        t = k / RATE
        # envelope: attack, slight decay to sustain, release after the note
        if voice == "brass":
            att = 0.025
            env = min(1.0, t / att)
            env *= 0.82 + 0.18 * math.exp(-max(0.0, t - att) / 0.08)
        elif voice == "pad":
            att = 0.06
            env = min(1.0, t / att) * 0.9
        else:
            att = 0.012
            env = min(1.0, t / att) * (0.65 + 0.35 * math.exp(-t / 0.15))
        if t > dur:
            env *= max(0.0, 1.0 - (t - dur) / rel)
        if env <= 0.0:
            continue
        if voice == "brass":
            vib = 1.0 + 0.004 * math.sin(TWO_PI * 5.5 * t) * min(1.0, t / 0.25)
            ph = TWO_PI * freq * vib * t
            bright = 0.55 + 0.45 * min(1.0, t / 0.04)
            s = (math.sin(ph) + 0.55 * bright * math.sin(2 * ph) + 0.38 * bright * math.sin(3 * ph)
                 + 0.22 * bright * math.sin(4 * ph) + 0.12 * bright * math.sin(5 * ph)
                 + 0.06 * bright * math.sin(6 * ph))
        elif voice == "pad":
            ph = TWO_PI * freq * t
            ph2 = TWO_PI * freq * 1.004 * t
            s = (math.sin(ph) + 0.3 * math.sin(2 * ph) + 0.12 * math.sin(3 * ph)
                 + 0.8 * math.sin(ph2) + 0.2 * math.sin(2 * ph2)) * 0.5
        else:  # bass (tuba-like)
            ph = TWO_PI * freq * t
            s = math.sin(ph) + 0.45 * math.sin(2 * ph) + 0.15 * math.sin(3 * ph)
        buf[i] += amp * env * s


def add_snare(buf, noise_rng, start, amp):
    i0 = int(start * RATE)
    n = int(0.16 * RATE)
    hp = 0.0
    prev = 0.0
    for k in range(n):
        i = i0 + k
        if i >= len(buf):
            break
        t = k / RATE
        w = noise_rng.uniform(-1, 1)
        hp = 0.6 * (hp + w - prev)  # crude high-pass: keeps the rattle bright
        prev = w
        env = min(1.0, t / 0.0015) * math.exp(-t / 0.045)
        tone = math.sin(TWO_PI * 190 * t) * math.exp(-t / 0.03)
        buf[i] += amp * env * (0.9 * hp + 0.5 * tone)


def add_kick(buf, start, amp):
    i0 = int(start * RATE)
    n = int(0.3 * RATE)
    ph = 0.0
    for k in range(n):
        i = i0 + k
        if i >= len(buf):
            break
        t = k / RATE
        f = 45 + 70 * math.exp(-t / 0.04)
        ph += TWO_PI * f / RATE
        env = min(1.0, t / 0.002) * math.exp(-t / 0.12)
        buf[i] += amp * env * math.sin(ph)


def make_march():
    total = 10.1
    buf = [0.0] * int(total * RATE)
    beat = 0.5  # 120 beats per minute, 4/4
    bar = 4 * beat
    # D minor.  midi: D4=62 E4=64 F4=65 G4=67 A4=69 Bb4=70 C#5=73 D5=74 E5=76 F5=77 G5=79 A5=81
    melody = [
        # bar 1
        (0.0, 0.375, 69), (0.375, 0.125, 69), (0.5, 0.5, 74), (1.0, 0.5, 76), (1.5, 0.5, 77),
        # bar 2
        (2.0, 0.75, 76), (2.75, 0.25, 74), (3.0, 0.5, 73), (3.5, 0.5, 69),
        # bar 3
        (4.0, 0.375, 70), (4.375, 0.125, 70), (4.5, 0.5, 74), (5.0, 0.5, 79), (5.5, 0.5, 77),
        # bar 4
        (6.0, 0.375, 76), (6.375, 0.125, 77), (6.5, 0.25, 76), (6.75, 0.25, 74), (7.0, 0.5, 73),
        (7.5, 0.25, 76), (7.75, 0.25, 73),
        # bar 5: home
        (8.0, 1.9, 74),
    ]
    # a second brass voice a third/sixth below in places
    second = [
        (0.5, 0.5, 65), (1.0, 0.5, 67), (1.5, 0.5, 69),
        (2.0, 0.75, 73), (2.75, 0.25, 69), (3.0, 0.5, 69), (3.5, 0.5, 64),
        (4.5, 0.5, 70), (5.0, 0.5, 74), (5.5, 0.5, 74),
        (6.0, 0.5, 73), (6.5, 0.5, 73), (7.0, 0.5, 69), (7.5, 0.5, 67),
        (8.0, 1.9, 69),
    ]
    chords = [  # start, duration, notes
        (0.0, 2.0, [50, 57, 62, 65]),   # Dm
        (2.0, 2.0, [45, 57, 61, 64]),   # A
        (4.0, 2.0, [43, 55, 62, 67]),   # Gm (G Bb D)
        (6.0, 2.0, [45, 55, 61, 64]),   # A7
        (8.0, 1.9, [50, 57, 62, 65]),   # Dm
    ]
    bass = [
        (0.0, 38), (0.5, 45), (1.0, 38), (1.5, 45),
        (2.0, 33), (2.5, 40), (3.0, 33), (3.5, 40),
        (4.0, 31), (4.5, 38), (5.0, 31), (5.5, 38),
        (6.0, 33), (6.5, 40), (7.0, 33), (7.5, 37),
    ]
    for st, du, n in melody:
        add_note(buf, st, du * 0.92, midi_freq(n), 0.30, "brass")
    for st, du, n in second:
        add_note(buf, st, du * 0.9, midi_freq(n), 0.16, "brass")
    for st, du, notes in chords:
        for n in notes[1:]:
            # marching chord hits on every beat, softer sustained pad underneath
            add_note(buf, st, du, midi_freq(n), 0.045, "pad")
        if st < 8.0:
            for b in range(4):
                for n in notes[1:]:
                    add_note(buf, st + b * beat + 0.25, 0.14, midi_freq(n + 12), 0.035, "brass")
    for st, n in bass:
        add_note(buf, st, 0.36, midi_freq(n), 0.30, "bass")
    add_note(buf, 8.0, 1.9, midi_freq(38), 0.30, "bass")
    add_note(buf, 8.0, 1.9, midi_freq(26), 0.18, "bass")
    # drums: a march pattern
    nr = random.Random(7)
    for b in range(4):
        t0 = b * bar
        for k, (off, a) in enumerate([(0.0, 1.0), (0.5, 0.55), (0.75, 0.45), (1.0, 0.9), (1.5, 0.55),
                                      (1.625, 0.4), (1.75, 0.6), (1.875, 0.7)]):
            add_snare(buf, nr, t0 + off, 0.16 * a)
        add_kick(buf, t0, 0.45)
        add_kick(buf, t0 + 1.0, 0.35)
    # closing roll and hit
    for k in range(12):
        add_snare(buf, nr, 7.0 + k * 0.0833, 0.06 + 0.01 * k)
    add_snare(buf, nr, 8.0, 0.22)
    add_kick(buf, 8.0, 0.6)
    # gentle room: two short echoes
    d1, d2 = int(0.061 * RATE), int(0.113 * RATE)
    wet = [0.0] * len(buf)
    for i in range(len(buf)):
        v = buf[i]
        if i >= d1:
            v += 0.22 * buf[i - d1]
        if i >= d2:
            v += 0.12 * buf[i - d2]
        wet[i] = v
    buf = lowpass(wet, 6500)
    # fade out over the final two seconds
    n = len(buf)
    fade0 = int(8.6 * RATE)
    for i in range(fade0, n):
        x = (i - fade0) / (n - fade0)
        buf[i] *= (1 - x) ** 1.6
    fadein = int(0.005 * RATE)
    for i in range(fadein):
        buf[i] *= i / fadein
    write_wav("tn1.wav", buf, -3.0)


# ------------------------------------------------------------------ gunfire
def make_gun():
    total = 2.15
    n = int(total * RATE)
    buf = [0.0] * n
    rng = random.Random(1234)
    shots = []
    t = 0.02
    # several irregular bursts: machine-gun rattle and single rifle shots
    plan = [("burst", 5), ("single", 1), ("burst", 4), ("burst", 7), ("single", 1), ("burst", 3)]
    for kind, count in plan:
        if kind == "burst":
            gap = rng.uniform(0.065, 0.085)
            for k in range(count):
                shots.append((t, rng.uniform(0.75, 1.0), rng.uniform(0.8, 1.2)))
                t += gap * rng.uniform(0.85, 1.15)
        else:
            shots.append((t, 1.0, 0.7))
        t += rng.uniform(0.12, 0.26)
        if t > total - 0.45:
            break
    nr = random.Random(99)
    for st, amp, tone in shots:
        i0 = int(st * RATE)
        m = int(0.18 * RATE)
        lp = 0.0
        for k in range(m):
            i = i0 + k
            if i >= n:
                break
            tt = k / RATE
            w = nr.uniform(-1, 1)
            lp += 0.35 * (w - lp)
            crack = w * math.exp(-tt / 0.006)
            body = lp * math.exp(-tt / 0.035)
            thump = math.sin(TWO_PI * 95 * tone * tt) * math.exp(-tt / 0.03)
            env = min(1.0, tt / 0.0006)
            buf[i] += amp * env * (0.55 * crack + 0.9 * body + 0.6 * thump)
    # echoes off hills
    wet = buf[:]
    for delay, g in ((0.14, 0.32), (0.31, 0.18), (0.52, 0.09)):
        d = int(delay * RATE)
        for i in range(d, n):
            wet[i] += g * buf[i - d]
    wet = lowpass(wet, 5000)
    wet = highpass(wet, 40)
    for i in range(int(0.3 * RATE)):
        wet[n - 1 - i] *= i / (0.3 * RATE)
    write_wav("gun.wav", wet, -3.0)


# ------------------------------------------------------------------ explosion
def make_explode():
    total = 2.9
    n = int(total * RATE)
    rng = random.Random(4242)
    white = [rng.uniform(-1, 1) for _ in range(n)]
    # brown-ish rumble: integrated noise with a falling cutoff
    rumble = lowpass(white, lambda i: 60 + 900 * math.exp(-i / (0.25 * RATE)))
    rumble = lowpass(rumble, lambda i: 80 + 600 * math.exp(-i / (0.5 * RATE)))
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.004) * (0.35 * math.exp(-t / 0.12) + 0.65 * math.exp(-t / 0.75))
        f = 28 + 40 * math.exp(-t / 0.3)
        ph += TWO_PI * f / RATE
        boom = math.sin(ph) * math.exp(-t / 0.45) * min(1.0, t / 0.006)
        crack = white[i] * math.exp(-t / 0.02)
        out[i] = 5.0 * rumble[i] * env + 0.55 * boom + 0.35 * crack
    # debris: scattered small crackles that die away
    for k in range(40):
        st = rng.uniform(0.15, 2.0)
        a = 0.12 * math.exp(-st / 0.8) * rng.uniform(0.4, 1.0)
        i0 = int(st * RATE)
        for j in range(int(0.03 * RATE)):
            if i0 + j < n:
                out[i0 + j] += a * rng.uniform(-1, 1) * math.exp(-j / (0.006 * RATE))
    out = lowpass(out, 3500)
    out = highpass(out, 20)
    for i in range(int(0.5 * RATE)):
        out[n - 1 - i] *= (i / (0.5 * RATE)) ** 1.5
    write_wav("explode.wav", out, -3.0)


if __name__ == "__main__":
    make_beep()
    make_march()
    make_gun()
    make_explode()
