# The round's overlays. The freeze's front layer lies over the puzzle, so its frost keeps to the top and bottom edges
# (the cards and answers fill the band from 0.2 to 0.86 of the height); the back layer washes the whole screen behind.
add("zx-freeze-edges-ip5.png", "frost_edges", (W, H))
