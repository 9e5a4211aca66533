# The gifts popup, its two lists and their rows. Rows are 490 x 114; the hint and coin pictures sit on cream.

add("zx-gifts-panel.png", "panel", (90, 90), radius=22, lip=6)  # the rows' background, a nine-patch like the popup
add("zx-gifts-hint.png", "emoji", (64, 64), emoji="\U0001f4a1")
add("zx-gifts-coin.png", "coin", (60, 62))
add("zx-gifts-checkbox.png", "tile", (56, 56), colour="ice", border="bar", radius=12)
add("zx-gifts-checkbox-tick.png", "mark", (56, 56), kind="right")
add("zx-gifts-hourglass.png", "emoji", (30, 30), emoji="\u23f3")
add("zx-gifts-accepted.png", "mark", (40, 40), kind="right")
# Tabs, as the leaderboard's: the shown tab is the orange one, the other the bars' dark blue; the white labels are
# the code's.
add("zx-gifts-tab.png", "button", (250, 76), colour="orange", variants=NORMAL_PRESSED)
add("zx-gifts-tab-off.png", "button", (250, 76), colour="bar", variants=NORMAL_PRESSED)
# The rows' send buttons and the lists' buttons, with a disabled state for gifts that must wait.
add("zx-gifts-send-hint.png", "button", (96, 64), colour="green", emoji="\U0001f4a1", variants=ALL_STATES)
add("zx-gifts-send-coin.png", "button", (96, 64), colour="yellow", emoji="\U0001fa99", plate="bar", emoji_scale=0.72,
    variants=ALL_STATES)
add("zx-gifts-action.png", "button", (230, 76), colour="green", variants=ALL_STATES)
add("zx-gifts-action-orange.png", "button", (230, 76), colour="orange", variants=ALL_STATES)

# The poke shop: cells on cream with a blue lip, the send button, and the popups around sending.
add("zx-poke-cell-big.png", "tile", (236, 250), colour="panel", border="bar", radius=20)
add("zx-poke-cell-small.png", "tile", (160, 200), colour="panel", border="bar", radius=16)
add("zx-poke-send.png", "button", (150, 54), colour="green", variants=NORMAL_PRESSED)
add("zx-poke-send-small.png", "button", (120, 46), colour="green", variants=NORMAL_PRESSED)
add("zx-poke-sent.png", "emoji", (150, 150), emoji="\U0001f525")
add("zx-poke-sent-title.png", "emoji", (70, 70), emoji="\u2705")
add("zx-chat-popup-animation.png", "emoji", (150, 150), emoji="\U0001f4ac")
add("zx-chat-popup-sent.png", "emoji", (70, 70), emoji="\u2705")
add("zx-free-video-watch.png", "button", (300, 90), colour="orange", emoji="\U0001f3ac", variants=NORMAL_PRESSED)  # the reward-video screens nothing opens

# The gifts popups that the menu does not offer: a ticked row shows on mint instead of cream.
add("zx-gifts-panel-selected.png", "panel", (90, 90), colour="mint", radius=22, lip=6)

# The chat's typing rows (40 points high): three dots in the bubble colours of their side.
add("typingMine.png", "tile", (84, 34), colour="mint", radius=16, label="\u2022 \u2022 \u2022", ink="#2b7f27",
    label_size=26)
add("typingSomeone.png", "tile", (84, 34), colour="ice", border="bar", radius=16, label="\u2022 \u2022 \u2022",
    ink="#12527f", label_size=26)
