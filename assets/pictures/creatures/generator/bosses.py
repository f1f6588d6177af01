"""The one-off masters and bosses."""

BOSSES = {}
