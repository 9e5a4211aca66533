# The round review window: the boxes of the two page layouts, the players' picture frame, the question strip, the
# share button, the small tick under the right pieces, the card of the card pair page and the missing-answer box.
# The puzzles' own pictures (cards, bubbles, pieces, operator buttons ...) are the puzzles'.

# Layout A: a long question box (0.777 of the height) above two long answer boxes (0.515 and 0.231).
# The title (34 points below the top) and the names (26 below) are white on the boxes' dark bands.
add("zx-review-question-longbox.png", "review_box", (600, 236), band=68)
add("zx-review-ans-longbox.png", "review_box", (600, 256), colour="sky", band=52)
# Layout B: a big question box (0.654) above two answer boxes side by side (0.25); the tick of each stands in its
# middle, the small one of the weights page at its right.
add("zx-review-question-bigbox.png", "review_box", (600, 536), radius=30, band=96)
add("zx-review-ans-bigbox.png", "review_box", (296, 296), colour="sky", band=58)
# Around the 58-point picture, 3 points each way; tinted green or red by the verdict.
add("zx-review-display-picture-box.png", "review_frame", (64, 64), radius=12, thickness=5)
# The strip: its view is 0.632 x 0.658 of the bar, the numbers about 75 apart.
# The trough ends 8 points past the window, leaving room on its left for the Share caption of every language.
add("zx-review-bottombar-ticker-base.png", "review_ticker", (W, 120), part="base", window=(404, 79), reach=8)
add("zx-review-bottombar-ticker-top.png", "review_ticker", (W, 120), part="top", window=(404, 79), marker=(84, 70),
    reach=8)
# The share button (the score screen's, in match.py) stands on the strip's left end, its caption below it.
add("zx-review-tick-small.png", "mark", (40, 40), kind="right")
# The card pair page shows the pairs face up at half size: the face (104) sits on this card.
add("mp-card2.png", "tile", (152, 200), colour="panel", border="memory")  # fills its cell of the half-size grid
# The missing answer page: black text on a light panel, the answer (24 points, from 10 in) in its box.
add("math-wide-answer-box.png", "tile", (96, 80), colour="ice", border="green", radius=18)
add("zx-review-equation-panel.png", "panel", (600, 150), radius=26, lip=8)
# The bubbles page draws each number under its bubble: the bubble is see-through, so the number reads.
add("zx_ingame_logic-bubble.png", "review_bubble", (124, 124), tint="#5cc0ff")  # four in a row keep clear of the panel's sides
