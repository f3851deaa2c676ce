"""A large portrait of everybody in the credits."""

from kit import *

for name in ("postmaster", "sweeper", "angler", "mechanic", "lock_keeper", "clock_keeper", "dyer", "frog", "ferryman",
             "odile", "yome"):
    sprite(name, 320, 320, place(0, 0, portrait(name), scale=2))
