"""The typed answers of an interview, question by question, as the Python
tests build them (the C++ tests have the same builder in
interview_answers.h). An answer left out takes the usual one, an empty line
where that keeps the default; a new question means one edit here.

Import it with the folder on the path:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
"""


def settings_answers(scene="s.pov", include="v.inc", script="a.bat", root="R", batch="", width="", height="",
                     quality="", abort="", status="", antialias="", frames=3, count=1):
    """The answers up to the variable count, as lines."""
    return [scene, include, script, root, batch, str(width), str(height), quality, abort, status, antialias,
            str(frames), str(count)]


def variable_answers(name="X", start="1 0", end="3 1", mid=None):
    """One variable: its name, "FRAME VALUE" for its start and its end, and
    the ping-pong mid value (asked for when the two values are equal)
    unless it is None."""
    return [name, start, end] + ([] if mid is None else [str(mid)])


def interview_answers(variables=(("X", "1 0", "3 1"),), confirmation="y", **settings):
    """A whole interview as lines: the settings (the count from `variables`
    unless given), each variable's answers as variable_answers takes them,
    and the confirmation unless it is None."""
    settings.setdefault("count", len(variables))
    lines = settings_answers(**settings)
    for variable in variables:
        lines += variable_answers(*variable)
    return lines + ([] if confirmation is None else [confirmation])


def typed(lines):
    """The lines as the bytes typed: each ends with a line feed."""
    return "".join(line + "\n" for line in lines).encode()
