# The sound table: file name -> recipe (see tools/assets/sound.py for the recipes and their parameters).
# Every name here is one that SoundManager builds. Numbered runs rise in pitch in the order they are heard. The
# folder's other modules (one a screen area) run after this one in the same scope and call the same add().

CATEGORIES = {"memory": 0, "logic": 3, "math": 5, "puzzle": 8}  # a key per category, in semitones
SOUNDS = []


def add(name, recipe, **params):
    SOUNDS.append({"name": name + ".ogg", "recipe": recipe, **params})


# Buttons and screens.
add("sfx_play_button", "click", pitch=900)
add("sfx_screen_swipe", "whoosh", dur=0.3)
add("sfx_popup_effect", "blip", **{"from": 420, "to": 980, "dur": 0.16})
add("sfx_buttons_appear", "chime", pitch=784, notes=[0, 7], gap=0.07, dur=0.2)
add("sfx_random_player_button", "chime", pitch=523, notes=[0, 4, 7, 12, 16], gap=0.05, dur=0.25)
add("sfx_select_round", "chime", pitch=698, notes=[0, 5], gap=0.06, dur=0.22)
add("sfx_vs_page_slides_in", "whoosh", dur=0.45, band=(200, 2500))
add("sfx_select_category_slides_in", "whoosh", dur=0.4, band=(300, 3500))
add("sfx_powerup_picture_flies_in", "whoosh", dur=0.35, band=(500, 5000))
add("sfx_round_fades_out", "whoosh", dur=0.6, band=(200, 2000), rise=False)
add("sfx_choose_powerup_button", "blip", **{"from": 600, "to": 1200, "dur": 0.12})
add("sfx_remove_powerups", "blip", **{"from": 1000, "to": 450, "dur": 0.14})
add("sfx_refresh_pull", "blip", **{"from": 300, "to": 700, "dur": 0.3, "wave": "triangle"})
add("sfx_refresh_done", "chime", pitch=988, notes=[0, 5], gap=0.09, dur=0.3)
for word in ("facebook", "random", "username", "poke", "review", "Sinle Player"):
    # "Sinle Player" is the word the single-player button passes, spelt as the code spells it.
    add("sfx_button_pressed_" + word, "chime", pitch=587, notes=[0, 7, 12], gap=0.05, dur=0.22)

# Round clock and round flow. The countdown is played from 10 down to 1 and rises as time runs out.
for n in range(1, 11):
    add("sfx_countdown_timer_%d" % n, "tick", pitch=round(700 * 2 ** ((10 - n) / 12)))
add("sfx_halftime", "chime", pitch=659, notes=[0, -5, 0], gap=0.18, dur=0.4)
for n in range(1, 5):
    add("sfx_round_end_%d" % n, "chime", pitch=round(523 * 2 ** ((n - 1) / 12)), notes=[0, 4, 7, 12], gap=0.11, dur=0.5)
add("sfx_game_win", "chime", pitch=523, notes=[0, 4, 7, 12, 7, 12, 16], gap=0.12, dur=0.55)
add("sfx_game_lose", "chime", pitch=440, notes=[0, -1, -3, -5], gap=0.22, dur=0.5, wave="triangle")
add("sfx_kaching", "kaching")
add("sfx_score_tally_1", "tick", pitch=1600, level=-8.0)  # plays at every step of a count-up
add("sfx_bonus-score", "chime", pitch=1047, notes=[0, 4, 7, 12], gap=0.05, dur=0.3)
for n in range(1, 6):
    add("sfx_use_%d_coin" % n, "coins", count=n)

# Answers. A run of correct answers climbs a major scale from the category's key.
SCALE = [0, 2, 4, 5, 7, 9, 11, 12, 14, 16]
for cat, key in CATEGORIES.items():
    add("sfx_%s_game_select" % cat, "chime", pitch=round(440 * 2 ** (key / 12)), notes=[0, 4, 7], gap=0.07, dur=0.35)
    add("sfx_%s_incorrect_answer" % cat, "soft_wrong", pitch=round(330 * 2 ** (key / 24)))
    top = {"math": 6, "puzzle": 1}.get(cat, 5)
    for n in range(1, top + 1):
        step = SCALE[n - 1]
        add(
            "sfx_%s_correct_answer_%d" % (cat, n),
            "chime",
            pitch=round(523 * 2 ** ((key + step) / 12)),
            notes=[0, 7],
            gap=0.06,
        )
for sub, cat in (("circle_sequence", "memory"), ("number_order", "logic")):
    key = CATEGORIES[cat]
    add("sfx_%s_%s_incorrect_answer" % (cat, sub), "soft_wrong", pitch=round(330 * 2 ** (key / 24)))
    for n in range(1, 6):
        add(
            "sfx_%s_%s_correct_answer_%d" % (cat, sub, n),
            "chime",
            pitch=round(523 * 2 ** ((key + SCALE[n + 1]) / 12)),
            notes=[0, 4, 7, 12],
            gap=0.05,
        )
    for n in range(1, 11):  # one per item picked: path cells (5 to 10), bubbles (4 to 7)
        add(
            "sfx_%s_%s_selected_%d" % (cat, sub, n),
            "blip",
            **{
                "from": round(392 * 2 ** ((key + SCALE[n - 1]) / 12)),
                "to": round(392 * 2 ** ((key + SCALE[n - 1] + 1) / 12)),
                "dur": 0.1,
            }
        )
add("sfx_puzzle_selected_1", "blip", **{"from": 520, "to": 640, "dur": 0.1})

# Card pair and card sequence.
add("sfx_memory_tap_turn_card1", "flip", pitch=1600)
add("sfx_memory_tap_turn_card2", "flip", pitch=2000)
add("sfx_memory_cards_turn_back_over", "flip", pitch=1200)
add("sfx_memory_cards_reveal", "ripple", count=6)
add("sfx_scale_tilts", "creak")

# Power-ups. The freeze plays on the music channel for as long as time stands still.
add("sfx_use_freeze_powerup", "shimmer", dur=10.0, length=10.0)
add("sfx_use_hint_powerup", "chime", pitch=880, notes=[0, 4, 7, 11, 14], gap=0.06, dur=0.4)
for suffix, key in (
    ("memory_cards", 0),
    ("memory_circle_sequence", 2),
    ("logic_number_order", 3),
    ("puzzle", 8),
    ("math", 5),
):
    add(
        "sfx_use_hint_powerup_" + suffix,
        "chime",
        pitch=round(880 * 2 ** (key / 12)),
        notes=[0, 4, 7, 11, 14],
        gap=0.06,
        dur=0.4,
    )

# Voice-overs.
for n, word in ((1, "one"), (2, "two"), (3, "three")):
    add("vo_round%d_1" % n, "voice", say="Round %s!" % word)
for word, say in (
    ("ace", "Ace!"),
    ("sweet", "Sweet!"),
    ("onaroll", "On a roll!"),
    ("likeaboss", "Like a boss!"),
    ("dynamite", "Dynamite!"),
    ("sensational", "Sensational!"),
    ("unreal", "Unreal!"),
    ("legendary", "Legendary!"),
    ("phenomenal", "Phenomenal!"),
    ("spectacular", "Spectacular!"),
    ("magnificent", "Magnificent!"),
    ("ridonculous", "Ridonculous!"),
):
    add("vo_correct_streak_" + word, "voice", say=say, pitch=60)
for word, say in (("awcomeon", "Aw, come on!"), ("bummer", "Bummer!"), ("geeze", "Geez!")):
    add("vo_incorrect_streak_" + word, "voice", say=say, pitch=45, speed=135)
add("vo_great_buy", "voice", say="Great buy!")
