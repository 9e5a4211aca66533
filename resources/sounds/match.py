# Sounds of the match screens. Runs after sounds.py in the same scope (add comes from there).

add("sfx_button_pressed_start_game", "chime", pitch=523, notes=[0, 4, 7], gap=0.06, dur=0.24)
