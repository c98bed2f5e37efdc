# The JDK that javac on the path belongs to (Debian's openjdk-17-jdk-headless), for the JNI
# headers, the JVM the host tests embed, and javac for their Java stand-ins. Looking it up
# from javac keeps another JDK lying in /usr/lib/jvm from being picked instead.
find_package(Java 17 REQUIRED COMPONENTS Development)
get_filename_component(SHELLORA_JAVAC "${Java_JAVAC_EXECUTABLE}" REALPATH)
get_filename_component(SHELLORA_JDK "${SHELLORA_JAVAC}" DIRECTORY)
get_filename_component(SHELLORA_JDK "${SHELLORA_JDK}" DIRECTORY)
set(JAVA_HOME "${SHELLORA_JDK}")
find_package(JNI REQUIRED)
