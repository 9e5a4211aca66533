# The practice screens: the review button beside each played round of the result, and the connect button of the
# social-network panel at its foot. The coin bar, the category tiles and the puzzle-kind tiles are shared pictures.
add("zx-practice-review.png", "button", (96, 68), colour="blue", emoji="\U0001f50e", emoji_scale=0.6,
    variants=NORMAL_PRESSED)
add("zx-practice-connect.png", "button", (170, 80), colour="blue", emoji="\U0001f465", emoji_scale=0.6,
    variants=NORMAL_PRESSED)
