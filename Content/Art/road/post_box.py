"""The post box, with the speaking tube through which the postmaster gives his hints."""

from kit import *

tube = (line("M26-62q34 0 34-34v-12", BRASS, 8) + path("M56-106l-12-26h32l-12 26z", BRASS)
        + ellipse(60, -132, 16, 5, dark(BRASS, 0.6)))
sprite("post_box", 170, 180, lifted(tube, postbox(0, 0, 150), height=3), pivot=FOOT)
