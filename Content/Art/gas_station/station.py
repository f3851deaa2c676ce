"""The pump's arm, and a close-up of the cart's filler cap, each as the frames of its movement."""

from kit import *

FRAMES = 5

for frame in range(FRAMES):
    share = frame / (FRAMES - 1)
    port = circle(0, 0, 38, dark(BRASS, 0.3)) + circle(0, 0, 29, INK) + ellipse(0, 12, 20, 10, TEAL)
    cap = place(-46 * share, 30 * share, gear(0, 0, 44, BRASS, 14), circle(0, 0, 33, BRASS), ring(0, 0, 28, LAMP, 2),
                rect(-24, -7, 48, 14, dark(BRASS, 0.35), 7), turn=-135 * share, scale=1 - 0.3 * share)
    sprite(f"cap_{frame}", 200, 220, lifted(path("M-20 74 0 102l20-28z", PAPER), circle(0, 0, 82, PAPER)),
           circle(0, 0, 72, RED), port, lifted(cap, height=2))

    # From the top of the pump, the arm unfolds towards the close-up.
    elbow = polar(0, 0, 150, 10 - 35 * share)
    wrist = polar(*elbow, 130, 185 + 85 * share)
    nozzle = place(*wrist, path("M-10 0h20L5 44H-5z", BRASS), circle(0, 0, 11, RED), turn=20 * share)
    sprite(f"arm_{frame}", 480, 360, lifted(line([(0, 0), elbow, wrist], INK, 15), line([(0, 0), elbow, wrist], IRON, 7),
                                            circle(*elbow, 12, BRASS), nozzle, height=2))

sprite("halo", 240, 240, glow(0, 0, 120, LAMP, 0.5), ring(0, 0, 92, LAMP, 7, stroke_dasharray="16 13"))
