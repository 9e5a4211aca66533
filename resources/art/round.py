# The round's overlays. The freeze's front layer lies over the puzzle, so its frost keeps to the top and bottom edges
# (the cards and answers fill the band from 0.2 to 0.86 of the height); the back layer washes the whole screen behind.
add("zx-freeze-edges-ip5.png", "frost_edges", (W, H))

# The how-to windows: each shows its puzzle mid-play, and a don't-show-again box with its tick.
for n in range(1, 10):
    add("zx-howto-%d.png" % n, "howto", (440, 280), puzzle=n)
add("zx-tutorial-checkbox.png", "tile", (48, 48), colour="sky", radius=10)
add("zx-tutorial-tick.png", "mark", (44, 44), kind="right")

# The first-game tutorial's opening popup: a match is three rounds of puzzles from the four categories.
add("zx-tutorial-rounds.png", "words", (440, 70), label="3 ROUNDS", label_size=52, ink="#12527f", outline=None)
add("zx-tutorial-rounds-summary.png", "scene", (440, 200), items=["\U0001f0cf", "next", "\u2696\ufe0f", "next", "\u2795"])
