# Pictures of the match screens: the score screen's table and bottom bar, and the result of a match.
# Runs after pictures.py in the same scope (add, W, H, NORMAL_PRESSED and ALL_STATES come from there).

# The bottom bar. Play and Finish carry a bitmap-font caption that the code centres on them, so they stay plain.
add("zx-button-play.png", "button", (240, 92), colour="green", variants=NORMAL_PRESSED)
add("zx-button-play-big.png", "button", (300, 96), colour="green", variants=NORMAL_PRESSED)  # also the chat screen's Play Again
add("zx-summary-resign.png", "button", (64, 64), colour="red", shape="round", symbol="times",
    variants=NORMAL_PRESSED)  # the word "resign" sits under it, in the room the bar leaves below its foot
add("zx-mainmenu-more-fbook.png", "button", (64, 64), colour="blue", shape="round", emoji="\U0001f4e3",
    variants=ALL_STATES)  # share, here and on the review's strip; disabled until the totals have counted up

# The score table: one cell a round, its number, a tick for the round's winner, a mark for the rounds played.
add("zx-summary-round-cell.png", "tile", (560, 64), colour="lemon", radius=16)
for n in (1, 2, 3):
    add("zx-summary-round-%d.png" % n, "button", (40, 40), colour="blue", shape="round", label=str(n), label_size=24)
add("zx-summary-tick.png", "mark", (48, 48), kind="right")
add("zx-summary-arrow.png", "arrow", (28, 28), fill="#ffb81f")
add("zx-summary-total-bar.png", "bar", (560, 64), radius=18)
add("zx-summary-total.png", "emoji", (52, 52), emoji="\U0001f3c6")

# The result of a finished match: a trophy card, a rain cloud card and a handshake card. The code writes the result
# in the player's language right of the emoji.
add("zx-summary-youwon.png", "banner", (380, 54), colour="green", emoji="\U0001f3c6", lead="left")
add("zx-summary-youlost.png", "banner", (380, 54), colour="red", emoji="\U0001f327", lead="left")
add("zx-summary-tie.png", "banner", (380, 54), colour="blue", emoji="\U0001f91d", lead="left")

# The settings popup, where the sound picture sits just above the first button: a speaker with waves or a
# struck-through one.
add("zx-popup-sound-on.png", "tile", (60, 60), colour="mint", emoji="\U0001f50a", emoji_scale=0.7)
add("zx-popup-sound-off.png", "tile", (60, 60), colour="rose", emoji="\U0001f507", emoji_scale=0.7)

# The statistics window: a pale track under each circle, and the coloured rings that sweep over it to each share.
# Every ring is as wide as its track: a thinner one leaves the track's inner edge showing, and its share reads short.
# The selected category of the strip above: a green bar under the middle name.
add("zx-stat-tab-mark.png", "button", (104, 8), colour="green", radius=4)
add("zx-stat-circle-track.png", "disc", (150, 150), fill=["#fffdf6", "#ffefc9"], ring="#eadcb8", ring_width=18,
    rim="#d6c28f")
add("zx-stat-circle-wins.png", "disc", (150, 150), shine=True, ring="#2e9e4f", ring_width=18)
add("zx-stat-circle-losses.png", "disc", (150, 150), shine=True, ring="#e0463c", ring_width=18)
add("zx-stat-circle-draws.png", "disc", (150, 150), shine=True, ring="#2b8fe0", ring_width=18)
add("zx-stat-circle-average.png", "disc", (150, 150), shine=True, ring="#ffb81f", ring_width=18)
add("zx-stat-circle-lowest.png", "disc", (150, 150), shine=True, ring="#b28cff", ring_width=18)
