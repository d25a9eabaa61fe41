<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</context>
<context>
    <name>MediaCopy</name>
    <message>
        <source>Saving...</source>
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
    <name>ProgressDialog</name>
    <message>
        <source>%1%</source>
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
</context>
</TS>
