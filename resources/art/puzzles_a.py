# Pictures of the path, card sequence, bubbles and picture puzzles (runs after pictures.py, in its scope). The path
# puzzle's circles, rings, lines and arrow and the 25 objects ("weight-N.png") are in pictures.py.

# Card sequence: the tray under the row (600 wide: five cards of 110 fit with gaps), the card in its layers, and the
# option button. The face background and the option button are tinted by the code, so they are drawn light.
add("zx-memorysequence-bgbar.png", "tile", (600, 176), colour="lilac", radius=32)
add("zx-memorysequence-animalbg0.png", "tile", (110, 130), colour="ice", radius=20)
add("zx-memorysequence-animalbg01.png", "tile", (96, 114), colour="panel", radius=16)
add("zx-memorysequence-hiddenbtn.png", "tile", (110, 130), colour="memory", radius=20, pattern="stars", symbol="?",
    gloss=True)
add("zx-memorysequence-buttonsshadow.png", "soft_shadow", (118, 140), radius=20)

# Bubbles: five colours about 150 across, the splash of a popped one, the hint's shine and the order's banner (the
# code writes "Ascending" or "Descending" on it in white).
for name, fill in (("blue", "#2b8fe0"), ("green", "#3fae36"), ("pink", "#c86fc0"), ("red", "#e5483c"),
                   ("turquoise", "#1fb5ac")):
    add("zx-logic-bubble-%s.png" % name, "float_bubble", (150, 150), fill=fill)
add("zx_ingame_logic-bubble_droplets.png", "droplets", (170, 170))
add("zx-round-background-shine.png", "shine", (400, 400))
add("ascend.png", "button", (400, 86), colour="blue")

# Picture puzzle: 34 generated pictures of 640 x 500 (a 5 x 5 grid of 128 x 96 cells between 10-point margins),
# the frame and border strips laid over them, the dark well a hole shows, and each cell's piece shape and bevel
# (176 x 144: the cell with room for its knobs).
for n in range(1, 35):
    add("zx-ingame-visual-puzzle-%d.png" % n, "jigsaw_picture", (640, 500), number=n)
add("zx-ingame-visual-Bevel-big.png", "frame", (640, 500), width=10)
add("zx-ingame-visual-border.png", "strip", (640, 22))
add("zx-ingame-visual-shadow-big.jpg", "hole_shadow", (640, 500))
for cell in range(25):
    add("zx-ingame-visual-pieces-black-%d.png" % (cell + 1), "piece_shape", (176, 144), cell=cell)
    add("zx-ingame-visual-pieces-bevel-%d.png" % (cell + 1), "piece_bevel", (176, 144), cell=cell)
