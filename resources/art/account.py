# The profile screen and the avatar choice. Runs after pictures.py in the same scope (add, W, H, the variants).

# Profile: the switches (on is a green tick, off a red cross), the gender boxes (an empty box, or a ticked disc when
# chosen: the chosen box is the disabled item), the avatar-group tick and the buttons along the body.
add("zx-profile-switch-on.png", "button", (120, 64), colour="green", symbol="tick")
add("zx-profile-switch-off.png", "button", (120, 64), colour="red", symbol="times")
add("zx-profile-checkbox.png", "tile", (56, 56), colour="ice", border="bar", radius=12)
add("zx-profile-checkbox-on.png", "mark", (56, 56), kind="right")
add("zx-profile-tick.png", "mark", (48, 48), kind="right")
add("zx-profile-green-check.png", "mark", (40, 40), kind="right")  # over the current avatar's price, at scale 1.3
add("zx-profile-avatar-frame.png", "button", (150, 150), colour="sky", radius=24, variants=NORMAL_PRESSED)
add("zx-profile-field.png", "tile", (340, 64), colour="ice", radius=14)
add("zx-profile-field-narrow.png", "tile", (260, 64), colour="ice", radius=14)
add("zx-profile-save.png", "button", (150, 84), colour="green", symbol="tick", variants=NORMAL_PRESSED)
add("zx-profile-stats.png", "button", (280, 80), colour="blue", variants=NORMAL_PRESSED)
add("zx-profile-logout.png", "button", (280, 80), colour="red", variants=ALL_STATES)

# The avatar choice: each cell's frame button (three to a 540-point row).
add("zx-avatar-cell.png", "button", (150, 150), colour="sky", radius=24, variants=NORMAL_PRESSED)

# Credits: the three buttons under the roll (the code writes their captions).
add("zx-credits-website.png", "button", (380, 84), colour="blue")
add("zx-credits-social.png", "button", (380, 84), colour="purple")
add("zx-credits-support.png", "button", (380, 84), colour="green")

# The news and more-games drop-downs: the tab that stays in sight while a panel hides, and the frame a game's icon
# replaces once it has loaded.
add("zx-dropdown-news-tab.png", "button", (120, 64), colour="orange", symbol="close", variants=NORMAL_PRESSED)
add("zx-dropdown-games-tab.png", "button", (120, 64), colour="purple", symbol="close", variants=NORMAL_PRESSED)
add("zx-moregame-frame.png", "tile", (124, 124), colour="sky", radius=28)
