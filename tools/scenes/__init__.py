"""The content tool's modules: one per subject (world pieces, the character, the UI, quests, enemies,
boosters, sounds, materials) and the scenes that place them. tools/make_scenes.py runs them."""
