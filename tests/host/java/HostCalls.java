package shellora.hosttest;

import java.util.ArrayList;
import java.util.List;

/** What the stand-ins for the host's classes were called with, in order. */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    /** Records "classPath.method(argument, ...)". */
    public static synchronized void record(String classPath, String method, Object... arguments) {
        StringBuilder call = new StringBuilder(classPath).append('.').append(method).append('(');
        for (int i = 0; i < arguments.length; ++i) {
            if (i > 0) call.append(", ");
            call.append(arguments[i]);
        }
        calls.add(call.append(')').toString());
    }

    /** Every call recorded since the last take. */
    public static synchronized String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    /** The code points Java sees in a string, in hexadecimal: "4d 1f9dc". */
    public static String codePoints(String text) {
        StringBuilder points = new StringBuilder();
        text.codePoints().forEach(point -> {
            if (points.length() > 0) points.append(' ');
            points.append(Integer.toHexString(point));
        });
        return points.toString();
    }

    /** A string with characters beyond U+FFFF, a NUL and a surrogate that has no pair. */
    public static String awkwardText() {
        return "Sirène " + new String(Character.toChars(0x1F9DC)) + "\u0000!\uD800";
    }
}
