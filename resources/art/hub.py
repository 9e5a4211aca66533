# The main menu's own pictures beyond the shared table: the clapper on the reward-video button.

add("zx-mainmenu-watch-video-icon.png", "emoji", (52, 52), emoji="\U0001f3ac")
