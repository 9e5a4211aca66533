# The round's overlays. The freeze's front layer lies over the puzzle, so its frost keeps to the top and bottom edges
# (the cards and answers fill the band from 0.2 to 0.86 of the height); the back layer washes the whole screen behind.
add("zx-freeze-edges-ip5.png", "frost_edges", (W, H), hud=122)

# The how-to windows: each shows its puzzle mid-play, and a don't-show-again box with its tick.
for n in range(1, 10):
    add("zx-howto-%d.png" % n, "howto", (440, 280), puzzle=n)
add("zx-tutorial-checkbox.png", "tile", (48, 48), colour="ice", border="bar", radius=10)
add("zx-tutorial-tick.png", "mark", (44, 44), kind="right")

# The first-game tutorial's opening popup: a match is three rounds of puzzles from the four categories.
add("zx-tutorial-rounds.png", "transparent", (440, 70))  # room for the popup's title label
add("zx-tutorial-rounds-summary.png", "scene", (440, 200), items=["\U0001f0cf", "next", "\u2696\ufe0f", "next", "\U0001f9ee"])

# Round start, streaks and time up. The pictures carry no words: the overlays put the round, the category, the
# streak's word and "time's up" over them as labels in the player's language (white, outlined in navy).
for n in (1, 2, 3):
    add("zx-round-%d.png" % n, "button", (380, 110), colour="coin", radius=40)
CATEGORY_TILES = (
    ("memory", "memory", "?"),
    ("logic", "logic", "next"),
    ("math", "green", "times"),
    ("visual", "red", "diamond"),
)
for name, colour, symbol in CATEGORY_TILES:
    # The blank label keeps the symbol in the tile's upper part, over the category name the overlay writes.
    add("zx-round-%s.png" % name, "button", (280, 200), colour=colour, symbol=symbol, label=" ", label_size=44)
for bonus in (10, 20, 30, 40, 50, 60, 70, 80, 100):
    add(
        "zx-streak-score-%d.png" % bonus,
        "words",
        (200, 90),
        label="+%d" % bonus,
        label_size=72,
        ink="#6fd454",
        outline="#06243c",
    )
# One plaque colour per milestone, warming up as the streak grows.
STREAK_PLAQUES = {
    3: "logic",
    4: "logic",
    6: "memory",
    10: "memory",
    12: "green",
    15: "green",
    20: "orange",
    22: "orange",
    25: "red",
    30: "red",
    35: "violet",
    50: "coin",
}
for word, colour in STREAK_PLAQUES.items():
    add("zx-vo-word-%d.png" % word, "button", (460, 110), colour=colour, radius=44)
add("zx-timeup.png", "button", (460, 120), colour="red", radius=44)
# The pause menu's "used out of 3": the picture keeps the room between the two counts; the words are a label.
add("zx-popup-outoff.png", "transparent", (80, 44))  # as wide as the longest words, "out of"
# The dark plate under the whole count, a nine-patch with 24-point borders that the menu stretches to its figures.
add("zx-popup-counter.png", "bar", (64, 64), radius=22, lip=5)

# Category selection's resign button, without its word: the screen writes "resign" over it in the player's language.
add("zx-category-resign-plain.png", "button", (220, 84), colour="red", variants={"": "normal", "-p": "pressed"})
