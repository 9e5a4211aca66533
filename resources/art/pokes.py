# Pictures of the score screen's pokes: the row's cells and their buttons, the free cell's three pictures taking
# turns, the two Poke buttons of the bottom bar, the message button, and the bubbles that show a received message.
# Runs after pictures.py in the same scope (add, NORMAL_PRESSED and ALL_STATES come from there).

# A suggested poke: a cream card with a blue lip; the thumbnail, title and price are the code's. The thumbnail is
# also the preview button (the thumbnails carry their own play sign); the send button carries an envelope, not a word.
add("zx-score-poke-cell.png", "tile", (192, 168), colour="panel", border="bar", radius=18)
add("zx-score-poke-preview.png", "transparent", (120, 90))
add("zx-score-poke-send.png", "button", (84, 44), colour="green", emoji="\U0001f4e8", variants=ALL_STATES)

# The free cell: three pokes taking turns over a watch button that plays a video advertisement.
for n, (emoji, colour) in enumerate([("\U0001f61c", "lemon"), ("\U0001f525", "rose"), ("\U0001f389", "mint")], start=1):
    add("poke-thumbnail-%d.png" % n, "tile", (110, 82), colour=colour, radius=14, emoji=emoji, emoji_scale=0.7)
add("zx-score-free-play.png", "transparent", (120, 90))  # the pictures' own button, which also plays the video
add("zx-score-free-watch.png", "button", (150, 44), colour="orange", emoji="\U0001f3ac", variants=NORMAL_PRESSED)

# The bottom bar's Poke button: wide on the opponent's turn, where the code writes "More Burns" into it, and round
# on the other states, with the word "burns" under the mask.
add("zx-summary-poke.png", "button", (200, 84), colour="orange", variants=ALL_STATES)
add("zx-scorelayer-poke-btn.png", "button", (120, 130), colour="orange", emoji="\U0001f3ad", emoji_scale=0.5,
    variants=NORMAL_PRESSED)

# A message without a video: the row's message button, and the bubbles by the opponent's picture (nine-patches of
# 86 x 64 whose middles stretch; the right one for an opponent on the right).
add("zx-score-message-btn.png", "button", (64, 64), colour="blue", shape="round", emoji="\U0001f4ac",
    variants=NORMAL_PRESSED)
add("zx-poke-recieve-message-cell-right.png", "tile", (86, 64), colour="ice", border="bar", radius=20)
add("zx-poke-recieve-message-cell@2x.png", "tile", (86, 64), colour="ice", border="bar", radius=20)

# The players' pictures take taps through a clear button over each.
add("zx-score-picture-button.png", "transparent", (128, 128))
