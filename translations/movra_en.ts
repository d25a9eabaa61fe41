<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActionBox</name>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdDetailedPage</name>
    <message>
        <source>Advertising Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic Delay:Follow text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdEditItemDelegate</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the video </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change an audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-200 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display time after the end of voice message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdEditPage</name>
    <message>
        <source>The name of advertisement should not include special characters %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special character %1 is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files could not be copied. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new advertisement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit advertising information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add voice text &amp; photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Video&amp;Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save this advertising information?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdNode</name>
    <message>
        <source>Recent Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic Delay:Follow text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdPage</name>
    <message>
        <source>Sync map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select advertisements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete AD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the AD you want to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the AD?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddLocations</name>
    <message>
        <source>Choose a return location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddOneEmotion</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the title </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddOneTalk</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddRoutePoint</name>
    <message>
        <source>Choose a location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No available locations </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddVideoFailedToast</name>
    <message>
        <source>Failed . The video size should be less than 100M</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BindRobot</name>
    <message>
        <source>Linking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link a robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the company name or the network condition for the robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 30 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CS</name>
    <message>
        <source>Video Custom Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to establish a communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error data from customer service </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal robot error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot has end the communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmatched timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call has been cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : OFFLINE </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot has gone offline .Please check your network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is upgrading, quit video chat!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : EMERGENCY STOP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : EMERGENCY STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit video chat!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : CHASSIS EMERGENCY STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit video chat!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSReceived</name>
    <message>
        <source>Video Custom Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops ,no available camera detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re in the communication.Are you sure to quit？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re controlling the robot. Are you sure to quit？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSRequestVideo</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSRequestVideoComponent</name>
    <message>
        <source>Connecting …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSVideo</name>
    <message>
        <source>Voice call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication with robot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Custom Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraCtrlButton</name>
    <message>
        <source>Turn off the CCTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on the CCTV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CentralCtrl</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can control %1 robots at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the robot to be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Center-control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove robots from Central-control?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove robot from Central-control?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t get video from Remote robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction conflicts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executing …Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the dance list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the music list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the video list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose to hide the monitor icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose to show the monitor icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Music Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Video Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has expired. Please re-sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Company</name>
    <message>
        <source>Edit the company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a company name </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompanyComponent</name>
    <message>
        <source>No more than 30 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the company name. Call the customer service if you forgot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout! Please check the network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter company name please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactUsPage</name>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After-sales Service(Mainland China)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat Official Account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After-sales Service(Excluding Mainland China)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateTimerPage</name>
    <message>
        <source>There already has a start up  timer in the list &lt;br&gt; only one start up timer is allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files could not be copied. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default 20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayItemDelegate</name>
    <message>
        <source>Image and text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic Delay:%1S</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditOneEmotion</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditOneTalk</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Quick Chat </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmotionDialog</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the moves ,emoji or enter the voice text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 10 moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Delay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S (0-60S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 100 characters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice: Title cannot be empty. Moves, emoji or text cannot leave all fields empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmotionInfo</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Delay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmotionPage</name>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this emotional model?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceBox</name>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technology style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lovely style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GreetNode</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GreetNodeDetailPage</name>
    <message>
        <source>Currently, only %1 schemes could be supported at most can not add more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default contents is not allowed to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unkown user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete this item?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GreetPage</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GreetTimePage</name>
    <message>
        <source>Time Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is avaliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds then enter the greeting mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please range in 1-600s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputMapBox</name>
    <message>
        <source>Edit the name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please name the map first. Map name cannot change later!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the map name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 16 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be changed in map 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemIcon</name>
    <message>
        <source>The charging pile information cannot be updated. Please try again after all charging piles are unoccipied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalTalkPage</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Q&amp;A data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the model file to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel files(*.xls *.xlsx *.xlsm *.xlsb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the template path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationFields</name>
    <message>
        <source>No more than 16 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the location name(at least 2 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 2 characters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationNode</name>
    <message>
        <source>Go...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationTab</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge dock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainNavBar</name>
    <message>
        <source>Robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center-control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the timer edit</source>
        <comment>Notice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current timer change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center-control</source>
        <comment>Notice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit from the Center-control?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QVE Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice(Male)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice(Sweet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samantha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapEditor</name>
    <message>
        <source>Location name should be at least 2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charactor %1 is not allowed in location name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed in location name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital number %1 is not allowed in location name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Instruction and Photo cannot leave all fields empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text and image cannot be both empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture data is wrong. Please replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video introduction  cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The music cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapInfoBox</name>
    <message>
        <source>Map information </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapNode</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import map failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <source>touring route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour roadmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has already existed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed. Missing the original map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed. Missing the exported map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed.A same map already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed. Please check the map file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import map failed. Path %1 not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export map successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export map failed. Failed to copy media files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export map failed.Directory %1 has existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed, map configuration file missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed, original picture missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed, optimized picture missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed, map file with interpreted missing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed, original map file missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export map failed. Media files do not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the map to be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No map. Import a map first </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the map to be imported </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map[%1]Route[%2]Field of Tour Introduction is required:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one map at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import map failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Android and Ros connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No position data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe location failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe malfunction information failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe charge information failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get off charge pile fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malfunction key:%1 value:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malfunction list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get charging pile data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charging pile data is inconsistent with the server, please update your map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The location file of this map is damaged. Changes will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check charging pile status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapViewPage</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to refresh robot status?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction of tourism %3 of roadmap %2 in %1 can not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the roadmap first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh robot status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkAddBox</name>
    <message>
        <source>add a location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkEditorBox</name>
    <message>
        <source>Edit the location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the modification ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 16 characters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a audio/video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkNode</name>
    <message>
        <source>
Occupied:%1 hour %2 min %3 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify charging pile information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some charging piles are locked, you cannot modify charging pile information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkNodeMediaDelegate</name>
    <message>
        <source>Please enter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Delay(0-60S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic. Delay:%1 S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the video </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkNodeMenu</name>
    <message>
        <source>Edit the location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocking charging pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that the charging pile is not occupied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaCopy</name>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaItemList</name>
    <message>
        <source>Choose Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose audio/video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add voice text &amp; photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Video&amp;Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video size should be less than 100M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotionPad</name>
    <message>
        <source>Chassis motion closed&lt;br&gt;this function was forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotionSettings</name>
    <message>
        <source>Motion settings</source>
        <comment>title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling arms function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabling arms function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling chassis movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabling chassis movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting robot motion state timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing instruction: robot&apos;s head and waist were enabled,&lt;br&gt;arms were disabled, dancing function was forbiddened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chassis movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing instruction: robot&apos;s chassis was disabled,movement&lt;br&gt;navigation and visit functions were disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovraComboBox</name>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoAdPage</name>
    <message>
        <source>Sorry,no ads was added yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoTimerSetPage</name>
    <message>
        <source>No timer yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformSummary</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid, pick a new one please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic Delay:%1S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayModeMenu</name>
    <message>
        <source>No Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTalkList</name>
    <message>
        <source>Emoji </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTalkMenu</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RbtBox</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No available robots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose robots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You still can choose %1 robots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RbtOffline</name>
    <message>
        <source>Sorry ,the robot is controlled by another PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry,robot is upgrading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry,robot is at emergency stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, E-skin is displayed on the robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ,please re-link the robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ,the robot has gone offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteCtrl</name>
    <message>
        <source>Robot not connected yet </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot not linked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal robot error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops. There&apos;re blocks on the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid, please send another action, or update software!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : OFFLINE </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot has gone offline. Please check your network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is upgrading, quit video chat!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : EMERGENCY STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit video chat!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE : CHASSIS EMERGENCY STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit video chat!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteCtrlForm</name>
    <message>
        <source>Unable to open the CCTV </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit from remote control?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteCtrlView</name>
    <message>
        <source>The CCTV has been turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction conflicts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arm motion closed&lt;br&gt;this function was forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executing …Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the dance list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the music list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the video list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remotely controlling the robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning on the CCTV </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose to hide the monitor icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose to show the monitor icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteNavPage</name>
    <message>
        <source>Failed to start navigation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The navigation is successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop navigation successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation failed.Please get the robot location firstly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The navigation failure, location cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation device conflict, please use navigation later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start navigation timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop navigation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop navigation timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load map timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request robot location timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot has gone offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No map available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot location information. Please get location on the robot end first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navigating to %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoadmapTab</name>
    <message>
        <source>No roadmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add a roadmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a roadmap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotBox</name>
    <message>
        <source>(connected by other device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(upgrading)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(emergency stop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(E-skin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot to sync to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original plan will be covered after synchronization.Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;A settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select robots to sync to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous scheme will be replaced by the new one after sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only take effect on the corresponding version after synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotCtrl</name>
    <message>
        <source>Current: %1%, Used: %2 h %3 min, Estimated: %4 h %5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice(Male)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samantha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice(Sweet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is occupied </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection parameters error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot. Please link a robot first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed. There was a robot internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed. Company name mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnection parameters error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for the charge dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting on the charge dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start charging. The robot has powered off automatically </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to dock to charge pile </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No charge dock location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find the charge dock </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to dock to the charge dock </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is already charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot not linked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to lock the robot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotList</name>
    <message>
        <source>No robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link a robot now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link a robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotListPanel</name>
    <message>
        <source>Robot List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotLocationNode</name>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control robot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotNode</name>
    <message>
        <source>Current location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotPage</name>
    <message>
        <source>occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upgrading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid serial number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmatched company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmatched password </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal robot error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect to network first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is under control. Please exit control first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to deletion of robot %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the robot successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotPageCtrl</name>
    <message>
        <source>Disconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion settings</source>
        <comment>title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Charging failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot has powered off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot was unable to power off </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timed out </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnection timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request for robot location timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching robot language timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movra the Robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops ,no available camera detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chassis motion closed&lt;br&gt;this function was forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>getting location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot will power off during charging. Do you really want to let the robot go charging?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for the charge dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down the robot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotPageOffline</name>
    <message>
        <source>Sorry,please re-link the robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry,the robot has gone offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotStatus</name>
    <message>
        <source>Robot is upgrading, quit the remote connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit the remote connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit the remote connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-skin is displayed on the robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is upgrading, remote connection is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is at emergency stop, remote connection is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chassis at emergency stop, remote connection is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is connected by another PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is in a video chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up setting is processing on the robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is execting welcome scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is playing ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is cruising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is playing video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is playing music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is doing self-introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficial recognition is executing on the robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is dancing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is locating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is visiting the area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged out for unknown reason.(Please check your network.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account has logged in throughh another device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signaling Key out of date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeated exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected by server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message send failed,unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending message timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the enterprice account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query channel user numbers timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged out for unknown reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kicked out by the administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not login the enterprise account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get kicked out of the channel when you log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged out caused by network problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeated call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to call parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to send message
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotTalkPage</name>
    <message>
        <source>Current robot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting content...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get local q&amp;a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for data, please wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoutineNameBox</name>
    <message>
        <source>Name the roadmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the roadmap name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has existed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 12 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemeEditPage</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all content of system default ads is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit/%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid, pick a new one please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the right side to choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue display time after speaking finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language and video may conflict, please use carefully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice: $name$ in the vioce  represent the user name recognized by the robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video documents is recommeded to be less than 30M</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectUserPage</name>
    <message>
        <source>Choose user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stranger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectionBox</name>
    <message>
        <source>Apply  all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleCtrlPage</name>
    <message>
        <source>Unable to turn on the surveillance footage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleRobotBox</name>
    <message>
        <source>(occupied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(upgrading)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(emergency stop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(E-skin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedBar</name>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchButton</name>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Map/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;A/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process interrupted, are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has expired. Please re-sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot to sync to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the files to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to other robots </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file in syncing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Synced File </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncWork</name>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Failed to connect the robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Unmatched company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The map format is not compatible with the robot. Please change another map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot %1 is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncingItem</name>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTSEditItem</name>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkDialog</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content can&apos;t be empty </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkEditPage</name>
    <message>
        <source>Copy q&amp;a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 30 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 10 motions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 10 commands!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 10 ttses!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters %1 is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture size is over 1M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Q&amp;A name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command/Tts cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tts cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command length is at least 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tts length is at least 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture error. Please replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the edit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files(*.jpg *.png *.bmp *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;A Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-100 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-30 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-600 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-300 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkList</name>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to custom area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkMainPage</name>
    <message>
        <source>Getting data again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete local q&amp;a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this q&amp;a?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete local Q&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the local Q&amp;A  to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the local q&amp;a to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete this %1 local Q&amp;A?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this %1 local q&amp;a?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to custom area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;A name &lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; has existed, replace it or not?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the robot Q&amp;A you want to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Q&amp;A name &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; exists,replace it or not?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully import/copy Q&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 rows skipped, %2 cells left empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resolve Excel file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to check Q&amp;A name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save Q&amp;A data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync local q&amp;a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a local q&amp;a before sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exceed the max limit, unable to synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command conflict, sync failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of conflicts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conflict details &lt;p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>robot side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: All Q&amp;A data on the robot will be synced as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists, replace it or not?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkNode</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkPage</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this quick chat?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkPictureCopy</name>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeSelectButton</name>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerAdChooser</name>
    <message>
        <source>Select Ad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerInfoPage</name>
    <message>
        <source>Music List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot will get location automatically after auto-startup on a charging pile. You could select working mode on the robot side, and robot will start working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerPicker</name>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerSettingPage</name>
    <message>
        <source>Play Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TourNodeEditor</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tourism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the modification ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TourPointRow</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TourRoutine</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the roadmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypicalSettingFunc</name>
    <message>
        <source>File missing or unreadable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The advertisement no longer exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not allowed to set emoji separately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture data is wrong. Please replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the display duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The advertsing name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic delay cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t delete
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QAs are not synchronized:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command conflicted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypicalSettingPage</name>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set individual as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Multi-peaple as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stranger/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Admin/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the timer edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current timer change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greeting mode setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ads setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Q&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserContent</name>
    <message>
        <source>Loading users&apos; profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot. Please link a robot first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout! Are you sure you want to re-load?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserEdit</name>
    <message>
        <source>No more than 100 characters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 8 characters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 5 characters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserEmotions</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t created any customized emotional models </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Now !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>Users profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserPage</name>
    <message>
        <source>Super Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserTile</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the profile </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoNode</name>
    <message>
        <source>Unmatched company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm action off. Chatting&amp;dancing disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CCTV has been turned off </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot has gone offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is upgrading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot is at emergency stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chassis at emergency stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is occupied </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to turn on the CCTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning on the CCTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to solo-control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off the CCTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceBar</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarnBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web address is set for this page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Hello, $name$. Welcome to here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting local Q&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>communacation timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is not available, please check your network Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect the robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get Q&amp;A data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Q&amp;A on this robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is synchronizing data, please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is uploading data, please try again later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>movra</name>
    <message>
        <source>Control video operation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get robot status </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disconnect robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get video </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the Bounded robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the unbound robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the connected robot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get dance list </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start dancing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop dancing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get music list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop playing music </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart playing music </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get video list </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play video </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop playing video </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart playing video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change volume </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
