# Leaderboards and the connect popup. The screen is the menu's dotted yellow under a dark top bar; its tabs, category and period
# buttons each have a normal picture and, as their "-d" form, the picture that marks the one selected (the screen
# swaps the two). Category buttons carry their category's colour and an emoji; their names are labels under them.

add("zx-lb-topbar.png", "bar", (W, 110))
add("zx-lb-tab.png", "button", (300, 78), colour="bar")
add("zx-lb-tab-d.png", "button", (300, 78), colour="orange")
for name, colour, emoji in (
    ("all", "yellow", "\U0001f3c6"),
    ("memory", "memory", "\U0001f9e0"),
    ("logic", "logic", "\U0001f9e9"),
    ("math", "green", "\u2797"),
    ("visual", "red", "\U0001f441"),
):
    # 116 points apart across the screen. Each is live in its category's colour; the chosen one is ringed in white
    # and carries its emoji larger.
    add("zx-lb-cat-%s.png" % name, "button", (104, 108), colour=colour, shape="round", emoji=emoji,
        emoji_scale=0.55)
    add("zx-lb-cat-%s-d.png" % name, "button", (104, 108), colour=colour, shape="round", emoji=emoji,
        emoji_scale=0.7, ring="#ffffff")
# The periods as the tabs above them: dark, and orange for the one chosen.
add("zx-lb-period.png", "button", (196, 64), colour="bar")
add("zx-lb-period-d.png", "button", (196, 64), colour="orange")
add("zx-lb-list-bg.png", "tile", (620, 620), colour="sky", radius=24)
add("zx-lb-cell-bg.png", "tile", (620, 88), colour="ice", radius=18)
add("zx-lb-dare.png", "button", (118, 62), colour="green", variants=NORMAL_PRESSED)  # the code writes "Dare"
add("zx-lb-signin.png", "button", (380, 92), colour="logic", variants=NORMAL_PRESSED)
add("zx-connect-badge.png", "button", (120, 124), colour="logic", shape="round", emoji="\U0001f91d")

# Player search: the search button's disabled look, the result list's frame and its rows.
add("zx-button-grey.png", "button", (300, 90), colour="grey")
add("zx-search-play.png", "button", (120, 64), colour="green", symbol="play", variants=NORMAL_PRESSED)
add("zx-search-cell-bg.png", "tile", (490, 108), colour="ice", radius=18)

# The friends' strip: one card per friend, 129 x 178 apart.
add("zx-lb-card-bg.png", "tile", (123, 172), colour="ice", radius=18)
