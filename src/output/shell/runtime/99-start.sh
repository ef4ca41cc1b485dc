# The last line: the shell has read everything it runs before it begins, so
# an edit of this file while it runs changes nothing of what runs.
framewise_main "$@"
