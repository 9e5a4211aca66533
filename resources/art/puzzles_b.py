# The weights puzzle and the three maths puzzles. Boxes and buttons that the code tints are drawn light.

# Weights: the balance's parts, stacked on its pivot; the rod is 263 long and a plate 150 wide, so that two or three
# objects of 84 fill a pan from its outer edge. The answer button (148; the card sequence's options stand on it too)
# holds one object: four fill the row 16 apart.
add("zx_ingame_weight-answer_bg.png", "tile", (148, 148), colour="sky", radius=30, gloss=True)
add("zx_ingame_weight_balancebg.png", "balance_part", (140, 140), part="halo")
add("zx_ingame_weight_balancebase.png", "balance_part", (110, 250), part="stand")
add("zx_ingame_weight_balanceneedle.png", "balance_part", (22, 120), part="needle")
add("zx_ingame_weight_balancerod.png", "balance_part", (263, 18), part="rod")
add("zx_ingame_weight_balanceplate.png", "balance_part", (150, 34), part="plate")

# Maths: the question row (the question box fits left of the equals sign in all three layouts), the keypad, the
# operator tray, the answer buttons and the removed look the hint gives a button.
add("zx_ingame_math_questionbg01.png", "tile", (300, 110), colour="ice", radius=24, border="maths")
add("zx_ingame_math_questionbg02.png", "tile", (150, 110), colour="ice", radius=24, border="maths")
add("zx_ingame_math_answerbg.png", "tile", (150, 110), colour="ice", radius=24, border="coin")
add("zx_ingame_math_operatoranswerbg.png", "tile", (70, 90), colour="lemon", radius=16, border="coin")
add("zx_ingame_math_equalsto.png", "words", (56, 64), label="=", label_size=72)
add("zx_ingame_math_arrow.png", "pointer_up", (44, 56))
add("zx_ingame_math_cursor.png", "tile", (6, 60), colour="bar", radius=3)
add("zx_ingame_math_button.png", "button", (140, 96), colour="logic", variants=NORMAL_PRESSED)
add("zx_ingame_math_clear.png", "button", (140, 96), colour="red", label="C", label_size=48, variants=NORMAL_PRESSED)
add("zx_ingame_math_back.png", "button", (140, 96), colour="orange", symbol="back", variants=NORMAL_PRESSED)
for name, colour, sign in (
    ("plus", "green", "+"),
    ("minus", "orange", "\u2212"),
    ("multiply", "purple", "\u00d7"),
    ("divide", "red", "\u00f7"),
):
    # Tall enough that the review's verdict, hung on the key's bottom edge, stays clear of the centred sign.
    add("zx_ingame_math_button-%s.png" % name, "button", (120, 140), colour=colour, variants=NORMAL_PRESSED)
    symbol_name = "division" if name == "divide" else name
    add("zx_ingame_math_%s.png" % symbol_name, "words", (64, 72), label=sign, label_size=76)
add("zx_ingame_math_button_grey.png", "tile", (120, 110), colour="grey", radius=26)
add("zx-ingame-maths-answer-bg.png", "button", (140, 140), colour="logic")  # tall enough for a verdict under the digit
add("zx-ingame-maths-answer-bg-p.png", "button", (140, 140), colour="logic", state="pressed")

# The keypad's verdict beside the keys.
add("correct.png", "mark", (120, 120), kind="right")
add("wrong.png", "mark", (120, 120), kind="wrong")
