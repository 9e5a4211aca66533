# The practice screens: the review button beside each played round of the result, and the connect button of the
# social-network panel at its foot. The coin bar, the category tiles and the puzzle-kind tiles are shared pictures.
add("zx-practice-review.png", "button", (96, 68), colour="blue", emoji="\U0001f50e", emoji_scale=0.6,
    variants=NORMAL_PRESSED)
add("zx-practice-connect.png", "button", (170, 80), colour="blue", emoji="\U0001f465", emoji_scale=0.6,
    variants=NORMAL_PRESSED)
# The power-up choice: an empty slot waits for a power-up picture (shown at scale 0.8 over it).
add("zx-practice-powerup-slot.png", "tile", (130, 136), colour="sky", radius=28)
# The plain end screen built in code: background, logo at the top left and its one button.
# The score is centred on the dark card under the trophy; the button's caption is white.
add("background.png", "background", (W, H), colour="round", card=(360, 110), card_emoji="\U0001f3c6")
add("logo.png", "words", (300, 90), label="Dexamora", font="logo", label_size=48, ink="#ffd966", outline="#06243c")
add("moregames-button.png", "button", (260, 84), colour="green")
