"""The instruments of the fishing screen, and what stands at every fishing spot and trap place."""

from kit import *

# The needle travels 426 to either side, and the fish is lost beyond 82 hundredths of that.
TRAVEL, LIMIT = 426, 349


def tension_scale():
    end = TRAVEL + 26
    bands = (rect(-32, -end, 64, 2 * end, RED) + rect(-32, -LIMIT, 64, 2 * LIMIT, LAMP)
             + rect(-32, -LIMIT + 70, 64, 2 * LIMIT - 140, TEAL) + rect(14, -end, 18, 2 * end, INK, opacity=0.16))
    hatching = line("".join(f"M-32 {side * y}l64 {side * 22}" for side in (-1, 1) for y in range(LIMIT + 8, end, 26)),
                    dark(RED, 0.35), 7, "butt")
    ticks = line("".join(f"M-32 {step * LIMIT / 10}h{30 if step % 5 == 0 else 16}" for step in range(-10, 11)),
                 INK, 3, "butt", opacity=0.6)
    return clipped(plate(64, 2 * end, WHITE, 14), bands, hatching, ticks) + outline(68, 2 * end + 4, BRASS, 5, 16)


def needle():
    blade = path("M-54-24-18-6H44q8 6 0 12H-18L-54 24q10-24 0-48z", PAPER, stroke=INK, stroke_width=4,
                 stroke_linejoin="round")
    return blade + circle(-34, 0, 6, RED)


def lever_slot():
    chevrons = (line("".join(f"M-66 {y}l14-14 14 14M38 {y}l14-14 14 14" for y in (-110, -190, -270)), LAMP, 6)
                + line("".join(f"M-66 {y}l14 14 14-14M38 {y}l14 14 14-14" for y in (110, 190, 270)), IRON, 6))
    return chevrons + line("M-80 0h160", BRASS, 4) + plate(34, 700, INK, 17) + outline(34, 700, BRASS, 4, 17)


def knob():
    grip = line("M-30-22v44M-10-26v52M10-26v52M30-22v44", dark(RED, 0.3), 6)
    return lifted(plate(168, 56, BRASS, 14), plate(132, 96, RED, 34), rect(-46, -40, 92, 12, pale(RED, 0.35), 6), grip)


def rod():
    """Placed by its butt, which leans on the pier; the float rides the water to the right."""
    return (line("M0 0Q130-230 330-236", INK, 9) + line("M0 0Q130-230 330-236", BRASS, 4) + line("M0 0 34-54", WOOD, 13)
            + circle(44, -46, 13, INK) + circle(44, -46, 6, BRASS) + line("M330-236Q338-20 330 170", PAPER, 2, opacity=0.8))


def ripples(width):
    return "".join(ellipse(0, 0, width * size, width * size / 4, "none", stroke=PAPER, stroke_width=3,
                           opacity=0.75 - size * 0.55) for size in (0.35, 0.65, 1))


def trap_stake():
    """A striped stake with a ring to tie a trap to."""
    stripes = "".join(rect(-9, y, 18, 20, RED) for y in (-150, -110, -70))
    return (ripples(74) + rect(-9, -170, 18, 172, PAPER, 4) + stripes
            + circle(15, -124, 8, "none", stroke=BRASS, stroke_width=4))


def set_trap():
    """A trap in the water, on a rope from the stake's ring."""
    return place(78, 0, ripples(62)) + line("M18-120Q80-110 78-50", BRASS, 4) + item("trap_s", 78, -24, scale=0.75, turn=8)


sprite("tension_scale", 80, 920, tension_scale())
sprite("needle", 120, 64, needle())
sprite("lever_slot", 176, 720, lever_slot())
sprite("knob", 192, 128, knob())
sprite("rod", 700, 500, rod())
sprite("float", 120, 120, ripples(52), line("M0-44v30", PAPER, 4), path("M-14 0a14 18 0 0 1 28 0z", RED),
       rect(-14, -3, 28, 6, PAPER, 3))
sprite("shoal", 260, 100, ripples(120), place(-26, 12, circle(-11, -16, 10, MOSS), circle(11, -16, 10, MOSS),
       path("M-26-4q26-24 52 0z", MOSS), circle(-11, -17, 5, LAMP), circle(11, -17, 5, LAMP)),
       winding_key(30, 6, 0.6, 20))
sprite("trap_stake", 180, 200, trap_stake(), pivot=(0.5, 0.12))
sprite("set_trap", 300, 200, set_trap(), pivot=(0.5, 0.12))
sprite("bite", 300, 300, glow(0, 0, 150), lifted(circle(0, 0, 78, RED, stroke=PAPER, stroke_width=8)),
       line("M0-44v50", PAPER, 20), circle(0, 42, 12, PAPER))
