# The game server's content: the poke and avatar stores, coin packs, news and more-games entries, with the pictures
# and videos they name. tools/assets/catalogue.py turns these tables into the files of res/content/.
#
# Devices keep a store, the news and the more-games list until the server announces a higher version, and keep a
# picture or video for as long as its resource key stays the same. Keys carry the version of their list, so raising
# a version both sends the new list and makes every device fetch its pictures again.

STORE_VERSIONS = {"515005": 3, "avatars": 1}
NEWS_VERSION = 1
MORE_GAMES_VERSION = 1
COIN_PACKS_VERSION = 1

# Pokes ("burns" on screen). The first group is the poke shop's big row: two pokes, as two big cards fit the screen
# whole; the other groups have three, as three small cards do. Each poke has a video: its emoji moving by
# "motion" (bounce, spin, zoom, sway, shake, wobble, slide) with "bits" drifting around it and its caption; the
# thumbnails show the same scene, still. Prices are coins; the sale percentage lowers the price charged.
POKE_STORE = {"id": "515005", "title": "Burns", "description": "Short videos to tease your opponent"}
POKE_GROUPS = [
    {"id": "burns-hot", "title": "Hot Burns", "description": "This week's favourites"},
    {"id": "burns-victory", "title": "Victory Laps", "description": "For the winner"},
    {"id": "burns-sport", "title": "Good Sports", "description": "For a rematch or a hello"},
]
WINNER, LOSER, NEUTRAL = "00-WINNER", "01-LOSER", "02-NEUTRAL"
# fmt: off
POKES = [
    # id, group, type, title, price, sale percentage, emoji, bits, colour, motion, caption
    ("1001", "burns-hot", WINNER, "Crown Me", 6, 0, "\U0001f451", "\u2728", "coin", "bounce", "Bow to the champ!"),
    ("1002", "burns-hot", LOSER, "Lucky Shot", 5, 0, "\U0001f340", "\u2b50", "round", "spin", "Pure luck, admit it!"),
    # Out of the shop, which shows two big cards; kept so that matches it was sent in still play it.
    ("1003", None, NEUTRAL, "Mind Blown", 4, 0, "\U0001f92f", "\U0001f4a5", "memory", "zoom",
     "Did that just happen?"),
    ("1004", "burns-victory", WINNER, "Trophy Dance", 5, 0, "\U0001f3c6", "\U0001f389", "logic", "sway",
     "Trophy time!"),
    ("1005", "burns-victory", WINNER, "Too Easy", 3, 0, "\U0001f60e", "\u2728", "red", "wobble", "Too easy!"),
    ("1006", "burns-victory", WINNER, "Party Time", 4, 50, "\U0001f973", "\U0001f38a", "orange", "bounce",
     "Victory party!"),
    ("1007", "burns-sport", LOSER, "Rematch!", 3, 0, "\U0001f94a", "\U0001f4a2", "red", "shake", "Rematch. Now!"),
    ("1008", "burns-sport", LOSER, "Oopsie", 1, 0, "\U0001f648", "\U0001f4a6", "violet", "wobble",
     "I wasn't looking!"),
    ("1009", "burns-sport", NEUTRAL, "Your Move", 2, 0, "\U0001f422", "\U0001f4a4", "logic", "slide",
     "Your move, slowpoke!"),
]
# fmt: on
# Stands for a message sent without a video: it is in no group, so no shop lists it, and it costs nothing.
DUMMY_POKE = {"id": "dummy-poke", "title": "Message", "description": "A message without a video", "emoji": "\U0001f4ac"}

# Avatars: emoji faces and animals on soft rounded squares. The avatar choice shows the male or the female group
# together with the random one.
AVATAR_STORE = {"id": "avatars", "title": "Avatars", "description": "Pictures for your profile"}
AVATAR_GROUPS = [
    {"id": "avatars-male", "title": "Male Avatars", "description": ""},
    {"id": "avatars-female", "title": "Female Avatars", "description": ""},
    {"id": "avatars-random", "title": "Random Avatars", "description": ""},
]
AVATAR_TONES = ("sky", "lilac", "mint", "peach", "rose", "lemon")
AVATARS = [
    # id, group, title, price, sale percentage, emoji
    ("avatar-boy", "avatars-male", "Boy", 0, 0, "\U0001f466"),
    ("avatar-man", "avatars-male", "Man", 0, 0, "\U0001f468"),
    ("avatar-beard", "avatars-male", "Beard", 5, 0, "\U0001f9d4\u200d\u2642\ufe0f"),
    ("avatar-redhead-man", "avatars-male", "Red Hair", 8, 0, "\U0001f468\u200d\U0001f9b0"),
    ("avatar-blond-man", "avatars-male", "Blond", 10, 0, "\U0001f471\u200d\u2642\ufe0f"),
    ("avatar-grandpa", "avatars-male", "Grandpa", 12, 0, "\U0001f474"),
    ("avatar-girl", "avatars-female", "Girl", 0, 0, "\U0001f467"),
    ("avatar-woman", "avatars-female", "Woman", 0, 0, "\U0001f469"),
    ("avatar-curly", "avatars-female", "Curls", 5, 0, "\U0001f469\u200d\U0001f9b1"),
    ("avatar-redhead-woman", "avatars-female", "Red Hair", 8, 0, "\U0001f469\u200d\U0001f9b0"),
    ("avatar-blonde", "avatars-female", "Blonde", 10, 0, "\U0001f471\u200d\u2640\ufe0f"),
    ("avatar-grandma", "avatars-female", "Grandma", 12, 0, "\U0001f475"),
    ("avatar-panda", "avatars-random", "Panda", 0, 0, "\U0001f43c"),
    ("avatar-fox", "avatars-random", "Fox", 0, 0, "\U0001f98a"),
    ("avatar-frog", "avatars-random", "Frog", 5, 0, "\U0001f438"),
    ("avatar-lion", "avatars-random", "Lion", 8, 0, "\U0001f981"),
    ("avatar-tiger", "avatars-random", "Tiger", 8, 0, "\U0001f42f"),
    ("avatar-koala", "avatars-random", "Koala", 10, 0, "\U0001f428"),
    ("avatar-monkey", "avatars-random", "Monkey", 10, 50, "\U0001f435"),
    ("avatar-octopus", "avatars-random", "Octopus", 12, 0, "\U0001f419"),
    ("avatar-unicorn", "avatars-random", "Unicorn", 20, 0, "\U0001f984"),
]

# Coin packs of the coin store, in shelf order: product id of the billing service, coins, price in US dollars (for
# analytics; the billing service shows its own) and sale percentage (extra coins on top of the reward).
COIN_PACKS = [
    ("com.dexamora.coins.pouch", 20, "0.99", 0),
    ("com.dexamora.coins.jar", 50, "1.99", 0),
    ("com.dexamora.coins.chest", 120, "3.99", 25),
    ("com.dexamora.coins.vault", 300, "7.99", 0),
    ("com.dexamora.coins.mountain", 800, "14.99", 50),
]

# The game's own news; the panel shows the entry with the lowest sortId. The game has no web site, so the entries
# carry no link.
NEWS = [
    {
        "sortId": 1,
        "newsText": "Fresh burns in the Burn Shop! Crown yourself champion or call for a rematch in style.",
        "emoji": ["\U0001f451", "\U0001f94a", "\U0001f973"],
        "colour": "memory",
    },
    {
        "sortId": 2,
        "newsText": "New avatars are in: pick a panda, a fox or a unicorn in your profile.",
        "emoji": ["\U0001f984", "\U0001f43c", "\U0001f98a"],
        "colour": "logic",
    },
    {
        "sortId": 3,
        "newsText": "Leaderboards start afresh every Monday. Climb to the top of your category!",
        "emoji": ["\U0001f3c6", "\U0001f4c8", "\u2b50"],
        "colour": "green",
    },
]

# More games from the same makers: imaginary siblings of this game, each with an app-icon picture. They are not in
# any store yet, so they carry no link.
MORE_GAMES = [
    {"id": "lilypad-leap", "sortId": 1, "title": "Lilypad Leap", "emoji": "\U0001f438", "colour": "green"},
    {"id": "rocket-recess", "sortId": 2, "title": "Rocket Recess", "emoji": "\U0001f680", "colour": "logic"},
    {"id": "cupcake-castle", "sortId": 3, "title": "Cupcake Castle", "emoji": "\U0001f9c1", "colour": "red"},
    {"id": "moon-mosaic", "sortId": 4, "title": "Moon Mosaic", "emoji": "\U0001f319", "colour": "memory"},
]
