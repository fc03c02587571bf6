#!/usr/bin/env python3
"""Writes the forest robot's clips, content/animations/forest_boss/, from the places its saw must reach.

The arm has two joints, so each place the saw goes to becomes the shoulder's and the elbow's angles; the sweep along
the ground is keyed every tenth of its length, so that the saw stays on the ground between keys. Run it from the
repository's top after changing the arm in content/prefabs/forest_boss/robot.yaml or the moves below. Given the name
of a clip, it also prints where that clip's saw passes low.
"""
import math, os
S = (0.0, 6.2); L1 = 6.0; L2 = 7.0
OUT = 'content/animations/forest_boss'

def ik(t, elbow):
    """Shoulder and elbow rotations (degrees, 0 = pointing up) that put the saw at t. elbow=+1: elbow counterclockwise."""
    dx, dy = t[0] - S[0], t[1] - S[1]
    d = math.hypot(dx, dy)
    assert abs(L1 - L2) < d <= L1 + L2, (t, d)
    base = math.atan2(dy, dx)
    off = math.acos((L1 * L1 + d * d - L2 * L2) / (2 * L1 * d))
    phi1 = base + elbow * off
    ex, ey = S[0] + L1 * math.cos(phi1), S[1] + L1 * math.sin(phi1)
    phi2 = math.atan2(t[1] - ey, t[0] - ex)
    r1 = math.degrees(phi1) - 90
    r2 = math.degrees(phi2 - phi1)
    return r1, r2

def near(a, ref):
    while a - ref > 180: a -= 360
    while a - ref < -180: a += 360
    return a

IDLE = (6.5, 8.5)
def pose(t, side):
    # The elbow stays outward, on the side of the swing, so that the arm reads as a reaching crane.
    return ik(t, -1 if side < 0 else 1)

idle1, idle2 = ik(IDLE, 1)

class Clip:
    def __init__(self):
        self.arm = []; self.fore = []; self.tracks = {}; self.events = []
        self.last = (idle1, idle2)
    def key(self, time, angles, ease=None):
        a1 = near(angles[0], self.last[0]); a2 = near(angles[1], self.last[1])
        self.last = (a1, a2)
        self.arm.append((time, a1, ease)); self.fore.append((time, a2, ease))
    def at(self, time, t, side, ease=None):
        # Of the two ways to bend the elbow, the one that moves the arm least.
        options = [ik(t, e) for e in (-1, 1)]
        cost = lambda a: abs(near(a[0], self.last[0]) - self.last[0]) + abs(near(a[1], self.last[1]) - self.last[1])
        self.key(time, min(options, key=cost), ease)
    def sweep(self, t0, t1, x0, x1, y, side):
        n = 10
        for i in range(1, n + 1):
            f = i / n
            self.at(t0 + (t1 - t0) * f, (x0 + (x1 - x0) * f, y), side, 'linear')
    def event(self, time, action, target='.'):
        self.events.append((time, target, action))
    def track(self, name, keys):
        self.tracks[name] = keys
    def write(self, name, length, loop=False, comment=''):
        def keys(ks):
            out = []
            for k in ks:
                t, v, e = k if len(k) == 3 else (*k, None)
                if isinstance(v, bool): vs = 'true' if v else 'false'
                elif isinstance(v, (list, tuple)): vs = '[' + ', '.join(f'{x:g}' for x in v) + ']'
                elif isinstance(v, str): vs = v
                else: vs = f'{round(v, 2):g}'
                out.append(f'[{round(t, 3):g}, {vs}' + (f', {e}]' if e else ']'))
            return '[' + ', '.join(out) + ']'
        lines = [f'# {comment}', 'type: Clip', f'length: {length:g}']
        if loop: lines.append('loop: true')
        lines.append('tracks:')
        if self.arm:
            lines.append(f'  Top/Arm rotation: {keys(self.arm)}')
            lines.append(f'  Top/Arm/Forearm rotation: {keys(self.fore)}')
        for n, ks in self.tracks.items(): lines.append(f'  {n}: {keys(ks)}')
        if self.events:
            lines.append('events:')
            for t, target, action in sorted(self.events, key=lambda e: e[0]):
                lines.append(f'  - {{time: {round(t, 3):g}, target: {target}, action: {action}}}')
        open(os.path.join(OUT, name + '.yaml'), 'w').write('\n'.join(lines) + '\n')

def blink(t0, t1, every=0.14):
    # Dark until the warning begins: before its first key, a track holds that key's value.
    ks = [(0, False)] if t0 > 0 else []
    t = t0; on = True
    while t < t1 - 1e-6:
        ks.append((t, on)); on = not on; t += every
    ks.append((t1, False))
    return ks

R = 'Forest_BossRobot.'
GROUND = 1.6

def chop(c, t, side, name, warn=1.0):
    """A chop on one side: the warning, the wind-up, the fall, the sweep out to the wall. Returns the time it ends."""
    s = 'Left' if side < 0 else 'Right'
    c.event(t, R + 'LaunchClue_' + s)
    c.tracks.setdefault(f'Clues/{s} active', []).extend(blink(t, t + warn + 0.25))
    c.at(t + warn * 0.55, (-1.5 * side, 14.4), side)
    c.at(t + warn, (-2.8 * side, 14.6), side, 'out')
    c.event(t + warn, R + 'Launch_SawDescend')
    c.at(t + warn + 0.25, (2.0 * side, GROUND), side, 'in')
    hit = t + warn + 0.25
    c.event(hit, R + 'OnSawHitGround')
    c.event(hit, R + 'LaunchParticles_' + s)
    c.event(hit, R + 'LaunchRumble')
    c.sweep(hit, hit + 1.2, 2.0 * side, 11.9 * side, GROUND, side)
    c.event(hit + 1.2, R + 'StopParticles_' + s)
    c.event(hit + 1.2, R + 'StopRumble')
    return hit + 1.2

def look(c, keys):
    c.track('Top/Head/Eyes position.x', keys)

def back_to_idle(c, t, side):
    c.at(t + 0.3, (8.5 * side, 6.5), side, 'out')
    c.key(t + 0.8, (idle1, idle2))

for side in (-1, 1):
    s = 'left' if side < 0 else 'right'
    # One chop.
    c = Clip(); c.key(0, (idle1, idle2))
    end = chop(c, 0, side, s)
    back_to_idle(c, end, side)
    c.event(end + 0.8, R + 'FinishAttack')
    look(c, [(0, 0), (0.3, 0.3 * side), (end, 0.3 * side), (end + 0.8, 0)])
    c.write('saw_' + s, end + 0.8, comment=f'The saw comes down on the {s} and saws its way out to the wall.')
    # Two chops: this side, then the other.
    c = Clip(); c.key(0, (idle1, idle2))
    end = chop(c, 0, side, s, warn=0.9)
    c.at(end + 0.45, (0, 14.2), -side, 'out')
    end2 = chop(c, end + 0.2, -side, s, warn=0.95)
    back_to_idle(c, end2, -side)
    c.event(end2 + 0.8, R + 'FinishAttack')
    look(c, [(0, 0), (0.3, 0.3 * side), (end, 0.3 * side), (end + 0.4, -0.3 * side), (end2, -0.3 * side), (end2 + 0.8, 0)])
    c.write('saws_' + s, end2 + 0.8, comment=f'Two chops: first on the {s}, then on the other side.')

# Idle: the arm held high, a slow breath, and a blink now and then.
c = Clip()
c.arm = [(0, idle1, None), (1.2, idle1 + 3, None), (2.4, idle1, None)]
c.fore = [(0, idle2, None), (1.2, idle2 - 4, None), (2.4, idle2, None)]
c.track('Top position.y', [(0, 0), (1.2, 0.14), (2.4, 0)])
c.track('Top/Head/Eyes scale.y', [(0, 1), (2.1, 1), (2.2, 0.1), (2.3, 1)])
c.track('Top/Head/Eyes position.x', [(0, 0)])
c.write('idle', 2.4, loop=True, comment='The robot waits, saw held high.')

# A hit: it reels, its eyes squeeze shut, and it steadies.
c = Clip()
c.track('Top rotation', [(0, 0), (0.08, -8), (0.22, 6), (0.38, -3), (0.55, 0)])
c.track('Top/Head rotation', [(0, 0), (0.1, 12), (0.3, -8), (0.55, 0)])
c.track('Top/Head/Eyes scale.y', [(0, 1), (0.05, 0.15), (0.6, 0.15), (0.75, 1)])
c.track('Top/Head/Eyes position.x', [(0, 0)])
c.write('hit', 0.9, comment='Struck by a cone.')

# The end: it shudders, pops here and there, then bursts, its head flying off and the rest slumping.
c = Clip()
shake = [(0, 0)]
t = 0.06; sign = 1
while t < 2.6:
    shake.append((t, sign * (2 + 2.5 * t / 2.6))); sign = -sign; t += 0.08
shake += [(2.6, 0), (3.4, 14, 'in')]
c.track('Top rotation', shake)
c.track('Top position.y', [(0, 0), (2.6, 0), (3.4, -2.8, 'in'), (3.6, -2.6, 'out'), (3.8, -2.8, 'in')])
c.track('Top/Head position', [(0, [0, 8.3]), (2.6, [0, 8.3]), (3.2, [3, 14], 'out'), (4.2, [8, -1], 'in')])
c.track('Top/Head rotation', [(0, 0), (2.6, 0), (4.2, -420, 'linear')])
c.track('Top/Head/Eyes scale.y', [(0, 1), (0.3, 0.2), (0.5, 1), (1.1, 0.2), (1.3, 1), (1.8, 0.2), (2.0, 1)])
c.track('Top/Head/Eyes active', [(0, True), (2.6, False)])
c.track('Top/Arm rotation', [(0, idle1), (2.6, idle1), (3.6, 175, 'in')])
c.track('Top/Arm/Forearm rotation', [(0, idle2), (2.6, idle2), (3.6, -30, 'in')])
c.track('Smoke active', [(0, False), (2.6, True)])
for time, blast in ((0.5, 'Pops/Left'), (1.2, 'Pops/Right'), (1.9, 'Pops/Top'), (2.6, 'Burst')):
    c.event(time, 'ParticleSystem.Play', target=blast)
    if time < 2.6: c.event(time, R + 'Launch_MiniExplosion')
c.event(0, R + 'StopParticles_Left'); c.event(0, R + 'StopParticles_Right'); c.event(0, R + 'StopRumble')
c.event(0, R + 'StartFinalRumble')
c.event(2.6, R + 'Launch_FinalExplosion')
c.write('destroy', 4.4, comment='Three hits: the robot bursts.')

def fk(r1, r2):
    p1 = math.radians(r1 + 90); p2 = math.radians(r1 + r2 + 90)
    ex, ey = S[0] + L1 * math.cos(p1), S[1] + L1 * math.sin(p1)
    return ex + L2 * math.cos(p2), ey + L2 * math.sin(p2)

import sys
if len(sys.argv) > 1:
    import re
    txt = open(os.path.join(OUT, sys.argv[1] + '.yaml')).read()
    def keys(name):
        line = [l for l in txt.splitlines() if l.strip().startswith(name)][0]
        return [(float(a), float(b)) for a, b in re.findall(r'\[([-\d.]+), ([-\d.]+)', line.split(':', 1)[1])]
    a = keys('Top/Arm rotation'); f = keys('Top/Arm/Forearm rotation')
    def at(ks, t):
        for (t0, v0), (t1, v1) in zip(ks, ks[1:]):
            if t0 <= t <= t1: return v0 + (v1 - v0) * (t - t0) / max(t1 - t0, 1e-6)
        return ks[-1][1]
    t = 0
    while t <= a[-1][0]:
        x, y = fk(at(a, t), at(f, t))
        if y < 4: print(f'{t:.2f} saw at {x:.1f},{y:.1f}')
        t += 0.05
