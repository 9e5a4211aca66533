# The picture table: file name -> template + parameters + size (see tools/assets/templates.py).
# Sizes are design points of the 640 x 1136 screen; many layouts are computed from them, so each is sized for the
# screen that uses it. "variants" makes one picture per state from one entry: {"-p": "pressed"} adds the pressed
# form under the name with "-p" before the extension, {"-d": "disabled"} the disabled one. The folder's other modules
# (one a screen area) run after this one in the same scope: they call the same add() and use the same constants.

import pathlib

PICTURES = []
NORMAL_PRESSED = {"": "normal", "-p": "pressed"}
ALL_STATES = {"": "normal", "-p": "pressed", "-d": "disabled"}
W, H = 640, 1136


def add(name, template, size, **params):
    PICTURES.append({"name": name, "template": template, "size": list(size), **params})


# Shared kit: popup frame (a nine-patch of 30-point borders), buttons in every colour, close button, spinners.
add("zx-popup.png", "panel", (90, 90), radius=22, lip=6)
add("zx-transparent.png", "transparent", (4, 4))  # an empty nine-patch background: its insets are (1, 1, 2, 2)
add("zx-popup-close.png", "button", (64, 68), colour="red", shape="round", symbol="close", variants=NORMAL_PRESSED)
for colour in ("orange", "green", "yellow", "red", "purple", "blue", "bar"):
    # The pause menu stacks these 104 points apart; the alert's row is 522 wide.
    add("zx-button-%s.png" % colour, "button", (300, 90), colour=colour, variants=ALL_STATES)
    add("zx-button-wide-%s.png" % colour, "button", (460, 96), colour=colour, variants=ALL_STATES)
add("zx-resign-redbtn.png", "button", (220, 84), colour="red", variants=NORMAL_PRESSED)  # yes/no, 255 apart
add("zx-resign-greenbtn.png", "button", (220, 84), colour="green", variants=NORMAL_PRESSED)
add("zx-textfield.png", "tile", (460, 80), colour="ice", radius=18)
add("spinner.png", "spinner", (64, 64), ink="#ffffff", outline="#0a3557")
add("zx-popup-loading.png", "spinner", (96, 96), ink="#12527f", outline="#fff8e7")  # on the 320 x 320 loading panel
add("avatar.png", "tile", (128, 128), colour="sky", emoji="\U0001f464", emoji_scale=0.7)

# Loading and login screens.
add("splash-background.png", "background", (W, H), colour="round", logo="Dexamora")
add("zx-login-background.png", "background", (W, H), colour="menu", dot_opacity=0.22)
add("zx-logo.png", "words", (520, 140), label="Dexamora", font="logo", label_size=76, ink="#ffd966", outline="#06243c")

# Widgets of the shop window.
add("bg_score_game.png", "background", (W, H), colour="round")
add("header.png", "bar", (W, 100))
add("help-button.png", "button", (80, 84), colour="blue", shape="round", symbol="?")
add("green-back-arrow.png", "button", (96, 84), colour="green", symbol="back", variants=NORMAL_PRESSED)

# Coins and their bar.
add("zx-mainmenu-coinbar-coins-f.png", "coin", (36, 38))
# The price badge on a power-up and on the start choices: the code centres the price on the picture's right edge,
# so the coin takes its left 44 points and the price stands clear beside it, over the power-ups' tray.
add("zx-mainmenu-coinbar-coins-b.png", "coin", (60, 46), empty_right=16)
add("zx-mainmenu-coin-shine.png", "shine", (56, 56))
add("zx-notification-bubble.png", "bubble", (32, 32))  # shown at scale 1.5 with a count label inside

# The main menu: background, coin bar, start panel, shortcut panel, section frames and headers, and the game rows.
add("zx-mainmenu-bg.png", "background", (W, H), colour="menu", dot_opacity=0.22)
add("zx-mainmenu-coinbar-bg.png", "bar", (W, 120), well=True)  # the coins sit in its trough, 40 to 470 across
add("zx-mainmenu-coinbar-bg-shadow.png", "line", (W, 12), fill="#06243c")  # under the bar while the list is scrolled
add("zx-mainmenu-coinbar-plus.png", "button", (64, 68), colour="green", shape="round", symbol="plus",
    variants=NORMAL_PRESSED)
add("zx-mainmenu-news.png", "button", (44, 48), colour="orange", shape="round", symbol="i", variants=NORMAL_PRESSED)
add("zx-mainmenu-more-games.png", "button", (44, 48), colour="purple", shape="round", emoji="\U0001f3ae",
    emoji_scale=0.62, variants=NORMAL_PRESSED)
# The reward-video button carries no words: the menu writes "watch_video_free_coins" on it, right of the clapper.
add("zx-mainmenu-watch-video.png", "button", (300, 80), colour="orange", variants=NORMAL_PRESSED)
add("zx-main-menu-spinner.png", "spinner", (48, 48), ink="#ba7e08", outline="#fff8e7")
# The start panel (630 x 210): the round play button, the four choices and their cost badge.
# A nine-patch with 30-point borders but a 90-point bottom one, one dark panel with or without the choices (their
# dark captions carry a pale outline). The whole panel starts a game: it carries a button's gloss along its top,
# inside the top border.
add("zx-startgame-popup.png", "panel", (90, 150), colour="bar", edge="#06243c", radius=24, lip=8, gloss=20)
add("zx-startgame-button.png", "button", (150, 156), colour="green", shape="round", symbol="play",
    variants={"": "normal", "-p": "pressed", "-disable": "disabled"})
for name, colour, glyph in (
    ("fbook", "blue", "\U0001f465"),
    ("random", "purple", "\U0001f3b2"),
    ("username", "violet", "\U0001f50d"),
    ("practice", "green", "\U0001f916"),
):
    add("zx-mainmenu-%s-b.png" % name, "button", (92, 96), colour=colour, emoji=glyph, variants=NORMAL_PRESSED)
# Section frames (nine-patches), headers and the shortcut panel.
add("zx-startgame-players-popup.png", "panel", (90, 90), colour="menu", edge="#c98200", radius=26, lip=6)
add("zx-startgame-yourturn-bg.png", "button", (220, 56), colour="coin", radius=14)
add("zx-mainmenu-cell-bottom-shadow.png", "line", (600, 8), fill="#c98200")
add("zx-devider-vertical.png", "line", (4, 110), fill="#e6d3a8")
add("zx-devider-horizental.png", "line", (540, 4), fill="#e6d3a8")
for name, glyph in (
    ("like", "\U0001f44d"),
    ("more-gifts", "\U0001f381"),
    ("mail", "\U0001f4ec"),
    ("more-settings", "\u2699\ufe0f"),
    ("my-profile", "\U0001f464"),
    ("pokeshop", "\U0001f3ad"),
    ("more-leaderboard", "\U0001f3c6"),
):
    add("zx-mainmenu-%s.png" % name, "tile", (80, 80), colour="panel", emoji=glyph, emoji_scale=0.8,
        variants=NORMAL_PRESSED)
add("zx-mainmenu-notification.png", "bubble", (36, 36))  # the count is a label the code adds
# The game rows (600 x 154 within the 640 of the list): backgrounds by place, picture frame, flag, arrow, nudge.
for place in ("top", "middle", "bottom"):
    add("zx-mainmenu-cell-%s.png" % place, "panel", (600, 146), radius=22, lip=6)
# A single row's background, also the shortcut panel's frame stretched to 300 high.
add("zx-mainmenu-list-cell-single.png", "panel", (600, 146), radius=22, lip=6)
add("zx-mainmenu-dp-frame.png", "tile", (110, 110), colour="sky", radius=20)
# The rim is drawn over the flag (48 x 36, the flags' own size): its middle stays clear.
add("zx-mainmenu-flag-frame.png", "flag_frame", (48, 36))
add("zx-mainmenu-poke-icon.png", "emoji", (44, 44), emoji="\U0001f3ad")
# The rows' arrow shares its name with the chat's default avatar, drawn further down.
add("zx-mainmenu-nudge.png", "button", (150, 64), colour="orange", variants=NORMAL_PRESSED)

# The round: backgrounds, HUD, power-ups, pause menu, overlays.
add("zx-ingame-bg-ip5.jpg", "background", (W, H), colour="round")
add("zx-ingame-bg.jpg", "background", (W, 960), colour="round")
add("zx-facebook-topbar@2x.png", "bar", (W, 120))
# The clock's background is placed 3 points past the screen's right edge and 1 past its top: a margin of 10 keeps
# the disc inside. Its ring sits 8 points above the middle, on a 16-point lip.
add("zx-ingame-timer-bg.png", "timer", (136, 152), margin=10)
add("zx-ingame-timer-top.png", "timer", (116, 116), kind="ring")
# The score's digits stand a quarter of their height above the bar's middle: the pill is drawn that much higher,
# its trough 48 points tall around the 37 points of the timer font's digits.
add("zx-ingame-scorebar.png", "bar", (200, 82), radius=28, lip=6, well=True, well_inset=4, empty_below=20)
add("zx-ingame-pause.png", "button", (76, 80), colour="blue", symbol="pause", variants=NORMAL_PRESSED)
add("zx-powerup-container.png", "tray", (380, 162))  # shown at scale 0.85 at the bottom edge, over the price badge
for base, colour, glyph in (("zx-powerup-time", "blue", "\u2744\ufe0f"), ("zx-powerup-hint", "yellow", "\U0001f4a1")):
    add(
        base + ".png",
        "button",
        (130, 136),
        colour=colour,
        emoji=glyph,
        emoji_scale=0.62,
        variants={"": "normal", "-d": "disabled"},
    )
add(
    "powerup-watchvideo.png",
    "button",
    (130, 136),
    colour="green",
    symbol="play",
    variants={"": "normal", "-p": "disabled"},
)
add("free-badge.png", "ribbon", (84, 34), colour="green")  # the code writes "badge_free" on it
add("zx-tutorial-arrow.png", "arrow", (80, 100), direction="down", fill="#ffd966")
# The menu's guide hangs its arrow from the tail and turns it over to point up at a button from under its caption:
# the empty lower part keeps the caption clear.
add("zx-menu-guide-arrow.png", "arrow", (80, 200), direction="down", fill="#ffd966", empty_below=100)
add("zx_ingame_weight-answer_bg_off.png", "tile", (148, 148), colour="grey", radius=30)  # over an answer button
for suffix, size in (("-ip5", (W, H)), ("", (W, 960))):
    add("zx-frozen-background%s.png" % suffix, "overlay", size)
    add("zx-frost%s.png" % suffix, "overlay", size, kind="frost")
add("zx-popup-resign.png", "emoji", (64, 64), emoji="\U0001f3f3\ufe0f")

# Right and wrong differ by shape as well as colour: a disc with a tick, a square with a cross.
add("zx-review-tick.png", "mark", (100, 100), kind="right")
add("zx-review-cross.png", "mark", (100, 100), kind="wrong")

# Path puzzle. Rings and lines are white where the code tints them.
add("zx_ingame_memorypath_innercircle.png", "disc", (96, 96), fill=["#fff8e7", "#f1e3c2"], ring="#b28cff", ring_width=6)
add("zx_ingame_memorypath_outercircle.png", "disc", (120, 120), ring="#ffffff", ring_width=10)
add("zx_ingame_memorypath_outersemicircle.png", "disc", (60, 120), ring="#ffffff", ring_width=10, half=True)
add("zx_ingame_memorypath_line.png", "line", (1, 14), fill="#5cc0ff")  # stretched by the distance in points
add("zx_ingame_memorypath_line_green.png", "line", (1, 14), fill="#6fd454")
add("zx_ingame_memorypath_arrow.png", "arrow", (30, 30), fill="#ffffff")

# Category selection and the sub-category pictures, coloured by category.
add("zx-category-button_glow.png", "glow", (300, 220))
SUBCATEGORIES = {
    1: ("memory", "\U0001f0cf"),
    2: ("memory", "\U0001f3b4"),
    3: ("memory", "\U0001f9ed"),
    4: ("logic", "\u2696\ufe0f"),
    5: ("logic", "\U0001fae7"),
    6: ("red", "\U0001f9e9"),
    7: ("green", "\u2753"),
    8: ("green", "\U0001f9ee"),
    9: ("green", "\U0001f522"),
}
for n, (colour, glyph) in SUBCATEGORIES.items():
    add("zx-subcat-%d.png" % n, "tile", (260, 180), colour=colour, gloss=True, emoji=glyph, emoji_scale=0.7)

# Tutorial popups: a heading picture (room for the popup's title label) and a summary picture for each.
TUTORIALS = (
    (
        "zx-subcat.png",
        "CATEGORIES",
        "zx-subcategory-summary.png",
        ["\U0001f0cf", "\u2696\ufe0f", "\U0001f9ee", "\U0001f9e9"],
    ),
    (
        "zx-timefreeze.png",
        "TIME FREEZE",
        "zx-timefreeze-summary.png",
        ["\u23f1\ufe0f", "plus", "\u2744\ufe0f", "=", "\u23f8\ufe0f"],
    ),
    ("zx-hint.png", "HINT", "zx-hint-summary.png", ["\u2753", "plus", "\U0001f4a1", "=", "\u2705"]),
    ("zx-pokefriends.png", "POKE FRIENDS", "zx-pokes-summary.png", ["\U0001f61c", "next", "\U0001f4f1"]),
)
for title_name, title, summary_name, items in TUTORIALS:
    add(title_name, "transparent", (440, 70))  # the popup writes the title over it, in the player's language
    add(summary_name, "scene", (440, 200), items=items)

# Card pair: ten backs (five patterns in two shades), the face background and 25 faces.
PATTERNS = ("dots", "stripes", "rings", "stars", "grid")
for n in range(1, 11):
    add(
        "zx_ingame_memory_card%d.png" % n,
        "tile",
        (140, 148),
        colour="memory" if n <= 5 else "violet",
        pattern=PATTERNS[(n - 1) % 5],
        symbol="?",
        gloss=True,
    )
add("zx_ingame_memory_cardback.png", "tile", (140, 148), colour="panel")
FACES = (
    "\U0001f98a",
    "\U0001f349",
    "\U0001f419",
    "\U0001f680",
    "\U0001f438",
    "\U0001f43c",
    "\U0001f981",
    "\U0001f353",
    "\U0001f335",
    "\U0001f388",
    "\U0001f422",
    "\U0001f355",
    "\u26bd",
    "\U0001f3b8",
    "\U0001f98b",
    "\U0001f369",
    "\U0001f433",
    "\U0001f33b",
    "\U0001f6b2",
    "\U0001f344",
    "\U0001f41d",
    "\U0001f381",
    "\U0001f984",
    "\U0001f352",
    "\U0001f95d",
)
for n, glyph in enumerate(FACES, start=1):
    add("weight-%d.png" % n, "emoji", (84, 84), emoji=glyph)  # on cards of 110 and options of 148

# Country flags, by lower-case code, from the installed flag set (none when it is missing).
FLAG_DIR = pathlib.Path("/usr/share/iso-flags-png-320x240")
for path in sorted(FLAG_DIR.glob("*.png")) if FLAG_DIR.is_dir() else []:
    if len(path.stem) == 2 and path.stem.isalpha():
        add(path.stem + ".png", "flag", (48, 36), source="flags:" + path.stem)

# Coin store: price buttons are tinted by the code, so they are drawn light; five fit the 563-point panel 8 apart.
add("zx-getcoins-coins.png", "coin", (240, 250))
add("zx-getcoins-pricebtns.png", "button", (100, 64), colour="yellow", variants=NORMAL_PRESSED)
add("zx-getcoins-pricebtnshadow.png", "glow", (108, 72))
add("zx-inapp-sale.png", "button", (64, 32), colour="red")  # the code writes "badge_sale" on it
add("zx-inapp-sale-cross.png", "line", (64, 6), fill="#e5483c")  # strikes out the amount before the sale
add("zx-button-paleorangebtn.png", "button", (220, 90), colour="orange", variants=NORMAL_PRESSED)
add("video.png", "tile", (96, 96), colour="sky", emoji="\U0001f3ac", emoji_scale=0.7)

# Category selection: one tile per category in its colour and with its symbol, the round's buttons, and the VS
# header's parts. The tiles carry no words: the screens that show them write the category names over them in the
# player's language (the blank label keeps the symbol in the tile's upper part).
for name, colour, symbol in (("memory", "purple", "?"), ("logic", "blue", "next"), ("maths", "green", "times"),
                             ("visual", "red", "diamond")):
    add("zx-category-%s.png" % name, "button", (260, 180), colour=colour, symbol=symbol, label=" ", label_size=34,
        variants=ALL_STATES)
add("zx-category-play.png", "button", (260, 96), colour="green", symbol="play", variants=ALL_STATES)
add("zx-category-resign.png", "button", (220, 84), colour="red", label="RESIGN", label_size=28, variants=NORMAL_PRESSED)
# The match's chat button carries a speech bubble, like the score rows' message disc.
add("zx-category-chat.png", "button", (96, 84), colour="blue", emoji="\U0001f4ac", emoji_scale=0.62,
    variants=NORMAL_PRESSED)
add("zx-category-vs.png", "button", (96, 96), colour="yellow", shape="round", label="VS", label_size=34)

# Match chat. The bubbles are nine-patches of 86 x 64 whose stretchable middles keep their rounded corners (the own
# message's middle starts 23 points in, the other player's 37), drawn light under black text. The chat stretches a
# bubble 41.5 points past its text on the outer side, to 3.5 points from the screen's edge, and 21.5 on the inner
# one, 12 above and 28 below: the shape leaves 18 points of its outer side and 10 of its foot empty, so that it
# keeps clear of the edge and its text sits in the middle.
add("bubbleMine@2x.png", "tile", (86, 64), colour="mint", radius=18, margins=(0, 0, 18, 10))
add("bubbleSomeone@2x.png", "tile", (86, 64), colour="ice", radius=18, margins=(18, 0, 0, 10))
add("zx-popup-slot.png", "tile", (90, 90), colour="ice", radius=22)  # the text field's 30-point-border nine-patch
# Both chat screens lie on a backdrop of their own, the round's dotted blue over the window's shade, so that
# nothing of the screen beneath shows around the bubbles or the invitation to a new game.
add("zx-chat-bg.png", "background", (W, H), colour="round")
add("zx-chat-container.png", "bar", (W, 86))  # under the text field and Send, along the bottom edge
add("zx-chat-send.png", "button", (104, 66), colour="green", variants=NORMAL_PRESSED)  # the code writes "SEND"
for suffix, state in (("", "normal"), ("-p", "pressed")):
    add("zx-facebook-back%s@2x.png" % suffix, "button", (96, 84), colour="green", symbol="back", state=state)
# The chat's own default avatar (shown at scale 0.1); the list rows' arrow keeps its name.
# The chat centres a bubble's picture 2 points from the screen's edge: the face takes the picture's right half.
add("zx-chat-default-avatar.png", "tile", (800, 400), colour="sky", emoji="\U0001f464", emoji_scale=0.7, empty_left=0.5)
add("zx-mainmenu-cell-arrow.png", "arrow", (30, 44), fill="#ffb81f", outline="#c98200")
