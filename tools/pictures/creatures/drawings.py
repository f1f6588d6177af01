"""Loads every drawing module so that each registers its drawings."""

import creatures  # noqa: F401
import coast  # noqa: F401
import town  # noqa: F401
import temple  # noqa: F401
import north  # noqa: F401
import elites  # noqa: F401
